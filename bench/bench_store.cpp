// Save and load cost of the player record: one durable Save of a ~4 KB record, opening the store
// and reading it back, and turning the record into text and back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/Json.h"
#include "engine/store/SqlitePrefsStore.h"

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

// Shaped like a player record: scalars, a few lists and nested records, about 4 KB compact.
hunt::OrderedJson MakeRecord(int generation) {
    hunt::OrderedJson record;
    record["Version"] = 3;
    record["Money"] = 125000 + generation;
    record["Name"] = "Hunter";
    record["Sensitivity"] = hunt::FloatToJsonNumber(0.35f);
    record["TutorialDone"] = true;
    for (int i = 0; i < 52; ++i) {
        hunt::OrderedJson trophy;
        trophy["Species"] = i % 5;
        trophy["Weight"] = hunt::FloatToJsonNumber(40.5f + static_cast<float>(i));
        trophy["Location"] = "Northern Forest " + std::to_string(i % 3);
        trophy["Day"] = i * 3 + generation;
        record["Trophies"].push_back(trophy);
    }
    for (int i = 0; i < 60; ++i) {
        record["Owned"].push_back(i * 7);
    }
    return record;
}

void BM_SaveRecord(benchmark::State& state) {
    BenchDir dir;
    std::string error;
    auto store = hunt::SqlitePrefsStore::Open(dir.path(), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    int generation = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = hunt::ToCompactJson(MakeRecord(generation++));
        bytes = text.size();
        store->SetString("PlayerRecord", text);
        if (!store->Save()) {
            state.SkipWithError(store->lastError().c_str());
            break;
        }
    }
    state.counters["recordBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond);

void BM_OpenAndLoadRecord(benchmark::State& state) {
    BenchDir dir;
    std::string error;
    {
        auto store = hunt::SqlitePrefsStore::Open(dir.path(), &error);
        if (!store) {
            state.SkipWithError(error.c_str());
            return;
        }
        store->SetString("PlayerRecord", hunt::ToCompactJson(MakeRecord(0)));
        store->Save();
    }
    for (auto _ : state) {
        auto store = hunt::SqlitePrefsStore::Open(dir.path(), &error);
        const std::string text = store ? store->GetString("PlayerRecord") : std::string();
        benchmark::DoNotOptimize(text.data());
        if (text.empty()) {
            state.SkipWithError("record missing");
            break;
        }
    }
}
BENCHMARK(BM_OpenAndLoadRecord)->Unit(benchmark::kMicrosecond);

void BM_RecordToTextAndBack(benchmark::State& state) {
    const hunt::OrderedJson record = MakeRecord(0);
    for (auto _ : state) {
        const std::string text = hunt::ToCompactJson(record);
        auto parsed = hunt::ParseJson(text, nullptr);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_RecordToTextAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
