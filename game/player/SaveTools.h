// The save tools of the `hunt` executable (`hunt save export|import FILE|show|reset`): look at,
// copy in and remove the stored player record of a preferences store. Each returns the process
// exit code (0 done, 1 refused or failed) and writes results to `out`, problems to `err`.
//
// Lifecycle: plain functions over a store the caller opened (the SQLite store of --data-dir);
// nothing is kept between calls. Only the record's key is touched.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/store/PrefsStore.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

class SaveTools {
public:
    /// A record is a few KB; a file far beyond that is not one, and reading it whole would only
    /// cost memory.
    static constexpr std::size_t kMaxImportBytes = 16u << 20;

    /// The stored text exactly as stored, on one line. No record stored: says so, 1.
    static int Export(PrefsStore& store, std::ostream& out, std::ostream& err,
                      const std::string& key = PlayerStorage::kDefaultSaveKey);
    /// Reads `file` as a player record and stores it as the game would save that record (read,
    /// then written back in the stored format, then saved). A file that is not a record, or has
    /// members of the wrong type, is refused with the reasons (1) and the store is left untouched;
    /// so is anything but a regular file of at most kMaxImportBytes, and an import a quit signal
    /// stopped.
    static int Import(PrefsStore& store, const std::filesystem::path& file, std::ostream& out, std::ostream& err,
                      const std::string& key = PlayerStorage::kDefaultSaveKey);
    /// The same, with the store opened by `open` only once the file has been read and accepted,
    /// so a refused import leaves no trace (not even an empty store folder). `open` returns null
    /// when the store cannot be opened (it reports why itself): then 1.
    static int Import(const std::function<std::unique_ptr<PrefsStore>()>& open, const std::filesystem::path& file,
                      std::ostream& out, std::ostream& err, const std::string& key = PlayerStorage::kDefaultSaveKey);
    /// The record as the game reads it, indented, with names beside enum numbers and dates beside
    /// stored instants. No record or an unreadable one: says so, 1.
    static int Show(PrefsStore& store, std::ostream& out, std::ostream& err,
                    const std::string& key = PlayerStorage::kDefaultSaveKey);
    /// Deletes the stored record (the next start is a first start). Nothing stored is fine too.
    static int Reset(PrefsStore& store, std::ostream& out, std::ostream& err,
                     const std::string& key = PlayerStorage::kDefaultSaveKey);

    /// The text Show prints for a record.
    static std::string Describe(const PlayerData& record);
};

}  // namespace hunt
