// Fuzz target for the stored player record: the text under the record key comes from outside the
// game (an old version, a hand edit, a damaged disk, `hunt save import`). Checks that reading any
// bytes never crashes or throws; that anything read as a record saves to a text that reads back
// to the same record and the same text, with no warning the first read did not give; that the
// save tools can show it; that loading it through PlayerStorage always leaves a record in memory,
// keeping an unreadable text aside under a backup key; and that a store that cannot be read is
// left exactly as it was.
//
// Built and run by tools/fuzz.sh (clang, libFuzzer, AddressSanitizer), seeded with the test
// records and deep-nesting cases.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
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
        // The reader keeps what it could of a record with warnings (a missing property entry
        // reads as level 1 and stays missing), so its saved text may warn the same way again;
        // saving must only never add a warning of its own.
        for (const std::string& warning : again.warnings) {
            if (std::find(read.warnings.begin(), read.warnings.end(), warning) == read.warnings.end()) {
                Fail("a saved record reads back with a new warning");
            }
        }
        if (!(*again.record == *read.record)) Fail("a saved record reads back different");
        if (hunt::PlayerDataJson::ToText(*again.record) != saved) Fail("saving is not stable");
        if (hunt::SaveTools::Describe(*read.record).empty()) Fail("nothing to show");
    }

    const hunt::MemoryPrefsStore::Data stored{{hunt::PlayerStorage::kDefaultSaveKey, text}, {"other", "1"}};
    {
        hunt::MemoryPrefsStore store(stored);
        hunt::PlayerStorage storage(store);
        if (!storage.LoadPlayer()) Fail("a readable store did not load");
        if (storage.ConcretePlayerData == nullptr) Fail("loading left no record");
        if (text.empty()) {
            if (store.HasKey("other")) Fail("a first start kept the rest of the store");
        } else if (read.record == nullptr && store.savedData().size() != stored.size() + 1) {
            Fail("an unreadable text was not kept aside");
        } else if (read.record != nullptr && store.savedData() != stored) {
            Fail("loading a readable record changed the store");
        }
        if (!storage.SavePlayer()) Fail("saving to a working store failed");
        if (store.savedData().at(hunt::PlayerStorage::kDefaultSaveKey) !=
            hunt::PlayerDataJson::ToText(*storage.ConcretePlayerData)) {
            Fail("the saved text is not the record in memory");
        }
    }
    {
        hunt::MemoryPrefsStore store(stored);
        store.failReads = true;
        hunt::PlayerStorage storage(store);
        if (storage.LoadPlayer()) Fail("a store that cannot be read loaded");
        storage.SavePlayer();
        if (store.hasPendingChanges() || store.savedData() != stored) Fail("a store that cannot be read was changed");
        hunt::Application::Reset();  // LoadPlayer asked the game to quit
    }
    return 0;
}
