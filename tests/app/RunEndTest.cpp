// The last word of a game run must match what reached the disk: a save that failed to the end
// is an error, a store that could not be read is an error, and only a written record is "saved".
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/RunEnd.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"

namespace hunt {
namespace {

enum class Disk { Fine, FullThenFreed, FullToTheEnd, Unreadable };

struct Case {
    const char* name;
    Disk disk;
    bool loaded;  // whether the run lasted until the record was loaded
    int code;
    const char* outSays;
    const char* errSays;  // "" = nothing on err
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RunEnd : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        previousSink_ = Debug::SetSink([](LogLevel, std::string_view) {});
        Application::Reset();
    }
    void TearDown() override {
        Debug::SetSink(std::move(previousSink_));
        Application::Reset();
    }

private:
    Debug::Sink previousSink_;
};

TEST_P(RunEnd, SaysWhatReachedTheStoreAndExitsAccordingly) {
    const Case& c = GetParam();
    PlayerData earlier;
    earlier.PlayerInventory.AddResource(ResourceType::Coin, 137);
    const std::string before = PlayerDataJson::ToText(earlier);
    MemoryPrefsStore store(MemoryPrefsStore::Data{{PlayerStorage::kDefaultSaveKey, before}});
    PlayerStorage storage(store);
    store.failReads = c.disk == Disk::Unreadable;
    if (c.loaded) {
        storage.LoadPlayer();
        if (storage.ConcretePlayerData) storage.ConcretePlayerData->PlayerInventory.AddResource(ResourceType::Coin, 1);
        store.failSaves = c.disk == Disk::FullThenFreed || c.disk == Disk::FullToTheEnd;
        storage.SavePlayer();  // the quit's save point
        store.failSaves = c.disk == Disk::FullToTheEnd;
    }

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(FinishRun(store, storage, 60, out, err), c.code);
    EXPECT_NE(out.str().find("stopped after 60 frames"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.outSays), std::string::npos) << out.str();
    if (*c.errSays == '\0') {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.errSays), std::string::npos) << err.str();
        EXPECT_EQ(out.str().find("record saved"), std::string::npos) << out.str();
    }
    // Whatever happened, the stored record is the one before the run or the one after it.
    const std::string stored = store.savedData().at(PlayerStorage::kDefaultSaveKey);
    if (c.code == kExitOk && c.loaded) {
        EXPECT_NE(stored, before) << "the run's progress did not reach the store";
    } else {
        EXPECT_EQ(stored, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    App, RunEnd,
    ::testing::Values(Case{"Saved", Disk::Fine, true, kExitOk, "; record saved", ""},
                      // The quit's save point failed, the last try at the end worked.
                      Case{"SavedOnTheLastTry", Disk::FullThenFreed, true, kExitOk, "; record saved", ""},
                      Case{"DiskFullToTheEnd", Disk::FullToTheEnd, true, kExitFailure, "was not saved",
                           "switched off (failSaves)"},
                      Case{"StoreCouldNotBeRead", Disk::Unreadable, true, kExitFailure, "could not be read",
                           "switched off (failReads)"},
                      Case{"StoppedBeforeLoading", Disk::Fine, false, kExitOk, "nothing saved", ""}),
    [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
