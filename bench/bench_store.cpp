// Save and load cost of the player record, the game's own through PlayerStorage: one durable
// save point, opening the store and loading the record as the start-up does, and turning the
// record into its stored text and back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SqlitePrefsStore.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/hunt-bench-XXXXXX";
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~BenchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The game's own record, as after an evening of play: every head carried, coins, three tasks
// taken and the board full, a level for every species.
void PlayEvening(hunt::PlayerData& record) {
    using namespace hunt;
    for (ResourceType head : HeadResourceTypes) {
        record.PlayerInventory.AddResource(head, 3);
        record.PlayerWorld.AddMonsterLevel(head);
        record.PlayerWorld.AddMonsterLevel(head);
    }
    record.PlayerInventory.AddResource(ResourceType::Coin, 1250);
    record.PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Chest, MonsterType::Wolf);
    record.PlayerWorld.AddPlayerTask(WorldType::Level_02, InterestType::Chest, MonsterType::Deer);
    record.PlayerWorld.AddPlayerTask(WorldType::Level_03, InterestType::Chest, MonsterType::Cyclop);
    record.PlayerWorld.CheckAvialableTasks(8);
    for (int i = 0; i < 7; ++i) record.PlayerWorld.AddRobbersLevel();
}

// A store holding the played record, saved through PlayerStorage as the game saves it.
std::unique_ptr<hunt::SqlitePrefsStore> StoreWithRecord(const fs::path& dir, std::string& error) {
    auto store = hunt::SqlitePrefsStore::Open(dir, &error);
    if (!store) return nullptr;
    hunt::PlayerStorage storage(*store);
    storage.LoadPlayer();
    PlayEvening(*storage.ConcretePlayerData);
    if (!storage.SavePlayer()) error = "the first save failed";
    return store;
}

void BM_SaveRecord(benchmark::State& state) {
    BenchDir dir;
    std::string error;
    auto store = StoreWithRecord(dir.path(), error);
    if (!store || !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    hunt::PlayerStorage storage(*store);
    storage.LoadPlayer();
    for (auto _ : state) {
        // A coin picked up between two save points: the record changes, the save is one transaction.
        storage.ConcretePlayerData->PlayerInventory.AddResource(hunt::ResourceType::Coin, 1);
        if (!storage.SavePlayer()) {
            state.SkipWithError("SavePlayer failed");
            break;
        }
    }
    state.counters["recordBytes"] =
        static_cast<double>(hunt::PlayerDataJson::ToText(*storage.ConcretePlayerData).size());
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond);

void BM_OpenAndLoadRecord(benchmark::State& state) {
    BenchDir dir;
    std::string error;
    if (!StoreWithRecord(dir.path(), error) || !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        auto store = hunt::SqlitePrefsStore::Open(dir.path(), &error);
        if (!store) {
            state.SkipWithError(error.c_str());
            break;
        }
        hunt::PlayerStorage storage(*store);
        if (!storage.LoadPlayer() || storage.ConcretePlayerData->PlayerWorld.PlayerTasks.size() != 3) {
            state.SkipWithError("the played record did not load");
            break;
        }
        benchmark::DoNotOptimize(storage.ConcretePlayerData.get());
    }
}
BENCHMARK(BM_OpenAndLoadRecord)->Unit(benchmark::kMicrosecond);

void BM_RecordToTextAndBack(benchmark::State& state) {
    hunt::PlayerData record;
    PlayEvening(record);
    for (auto _ : state) {
        const std::string text = hunt::PlayerDataJson::ToText(record);
        hunt::PlayerDataReadResult read = hunt::PlayerDataJson::Read(text);
        benchmark::DoNotOptimize(read.record.get());
    }
}
BENCHMARK(BM_RecordToTextAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
