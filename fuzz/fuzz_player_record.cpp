// Fuzz target for the stored player record: the text under the record key comes from outside the
// game (an old version, a hand edit, a damaged disk, `hunt save import`). Checks that reading any
// bytes never crashes or throws; that anything read as a record saves to a text that reads back
// to the same record and the same text, without warnings; that the save tools can show it; and
// that loading it through PlayerStorage always leaves a record in memory, keeping an unreadable
// text aside under a backup key.
//
// Build and run (libFuzzer needs clang; the build command is one line):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I/work/main
//       -DHUNT_SOURCE_DIR='"/work/main"' fuzz/fuzz_player_record.cpp game/player/*.cpp
//       game/frame/VibrationController.cpp engine/store/Json.cpp engine/store/MemoryPrefsStore.cpp
//       engine/store/PendingChanges.cpp engine/store/PrefsStore.cpp engine/core/Debug.cpp
//       engine/signal/ChannelRegistry.cpp engine/math/*.cpp -o build-fuzz/fuzz_player_record
//   build-fuzz/fuzz_player_record -max_total_time=60 -max_len=8192
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"
#include "game/player/SaveTools.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_player_record: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        hunt::Debug::SetSink([](hunt::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    hunt::PlayerDataReadResult read = hunt::PlayerDataJson::Read(text);
    if (read.record == nullptr) {
        if (read.error.empty()) Fail("no record and no reason");
    } else {
        const std::string saved = hunt::PlayerDataJson::ToText(*read.record);
        hunt::PlayerDataReadResult again = hunt::PlayerDataJson::Read(saved);
        if (again.record == nullptr) Fail("a saved record does not read back");
        if (!again.warnings.empty()) Fail("a saved record reads back with warnings");
        if (!(*again.record == *read.record)) Fail("a saved record reads back different");
        if (hunt::PlayerDataJson::ToText(*again.record) != saved) Fail("saving is not stable");
        if (hunt::SaveTools::Describe(*read.record).empty()) Fail("nothing to show");
    }

    hunt::MemoryPrefsStore store(hunt::MemoryPrefsStore::Data{{hunt::PlayerStorage::kDefaultSaveKey, text}});
    hunt::PlayerStorage storage(store);
    storage.LoadPlayer();
    if (storage.ConcretePlayerData == nullptr) Fail("loading left no record");
    if (!text.empty() && read.record == nullptr && store.savedData().size() != 2) Fail("unreadable text not kept");
    storage.SavePlayer();
    return 0;
}
