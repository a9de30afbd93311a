// A store that cannot be read is not an empty store: loading must neither wipe it nor let a save
// point write a new player over the record it could not read.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

constexpr const char* kKey = "_playerSave_template";

class PlayerStorageReadFail : public test::PlayerRecordFixture {
protected:
    void SetUp() override {
        test::PlayerRecordFixture::SetUp();
        Application::Reset();
    }
    void TearDown() override {
        Application::Reset();
        test::PlayerRecordFixture::TearDown();
    }
};

TEST_F(PlayerStorageReadFail, LeavesTheStoreAsItIsAndStopsTheGame) {
    PlayerData record;
    record.PlayerInventory.AddResource(ResourceType::Coin, 137);
    const MemoryPrefsStore::Data before{{kKey, PlayerDataJson::ToText(record)}, {"publisher.consent", "yes"}};
    MemoryPrefsStore store(before);
    store.failReads = true;
    PlayerStorage storage(store);

    EXPECT_FALSE(storage.LoadPlayer());
    EXPECT_EQ(storage.ConcretePlayerData, nullptr);
    EXPECT_FALSE(store.hasPendingChanges()) << "a wipe is waiting for the next save";
    EXPECT_TRUE(Application::quitRequested());
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(kKey), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("failReads"), std::string::npos) << "the store's reason is lost: " << errors[0];

    // Every save point on the way out writes nothing, even once the disk works again.
    store.failReads = false;
    EXPECT_FALSE(storage.SavePlayer());
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(store.savedData(), before);

    // The next start reads the record it could not read before.
    PlayerStorage next(store);
    ASSERT_TRUE(next.LoadPlayer());
    EXPECT_EQ(next.ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin), 137);
}

TEST_F(PlayerStorageReadFail, AFirstStartStillWipesTheStore) {
    // The other side of the line: a read that worked and found nothing is a first start.
    MemoryPrefsStore store(MemoryPrefsStore::Data{{"other", "1"}});
    PlayerStorage storage(store);
    EXPECT_TRUE(storage.LoadPlayer());
    ASSERT_NE(storage.ConcretePlayerData, nullptr);
    EXPECT_FALSE(Application::quitRequested());
    ASSERT_TRUE(storage.SavePlayer());
    EXPECT_EQ(store.savedData().size(), 1u);
    EXPECT_EQ(store.savedData().count(kKey), 1u);
}

}  // namespace
}  // namespace hunt
