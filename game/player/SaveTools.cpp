/*
 * Exports, imports, shows and resets the stored player record, with results on `out`, reasons on
 * `err` and 0 or 1 as the exit value. Export and Show fetch the text through StoredText. An import
 * runs in two stages: ReadImport reads and checks the whole file, and only then does StoreImport
 * touch the store, so a refused file changes nothing. Show prints the parsed record through
 * Describe and the recursive Print.
 */
#include "game/player/SaveTools.h"

#include <optional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/store/FileRead.h"
#include "game/player/PlayerDataJson.h"

namespace hunt {

namespace K = PlayerDataKeys;

namespace {

// The name that belongs beside a stored number, by the key it is stored under.
std::string Annotation(const std::string& parentKey, const std::string& key, const OrderedJson& value) {
    if (!value.is_number_integer()) {
        return {};
    }
    const auto number = value.get<std::int64_t>();
    // The Value key alone does not mark a date; the member that encloses it decides, which is why
    // Print hands down its own key.
    if (key == K::Value && (parentKey == K::DateLastRateTry || parentKey == K::TimeLastSession)) {
        return JsonDateTime(number).ToDisplayString();
    }
    return PlayerDataJson::EnumValueName(key, number);
}

void Indent(std::ostream& out, int depth) {
    for (int i = 0; i < depth; ++i) {
        out << "  ";
    }
}

// Indented JSON with "(Name)" after enum numbers. Not JSON any more, meant for reading.
void Print(std::ostream& out, const OrderedJson& value, const std::string& ownKey, int depth) {
    // Empty objects and arrays fall through to dump() and print as {} or [] on one line.
    if (value.is_object() && !value.empty()) {
        out << "{\n";
        std::size_t left = value.size();
        for (const auto& item : value.items()) {
            Indent(out, depth + 1);
            // Going through dump() gives the key its quotes and escapes.
            out << OrderedJson(item.key()).dump() << ": ";
            Print(out, item.value(), item.key(), depth + 1);
            const std::string note = Annotation(ownKey, item.key(), item.value());
            if (!note.empty()) {
                out << " (" << note << ")";
            }
            // `left` drops before the test: with 3 members it reads 2, 1, 0, so the first two
            // lines end in a comma and the last does not.
            out << (--left > 0 ? ",\n" : "\n");
        }
        Indent(out, depth);
        out << "}";
    } else if (value.is_array() && !value.empty()) {
        out << "[\n";
        std::size_t left = value.size();
        for (const auto& element : value) {
            Indent(out, depth + 1);
            // Elements inherit the array's key, so an object inside an array is annotated as a
            // child of that array's member. Numbers directly in an array get no note, because
            // Annotation is called only for object members.
            Print(out, element, ownKey, depth + 1);
            out << (--left > 0 ? ",\n" : "\n");
        }
        Indent(out, depth);
        out << "]";
    } else {
        out << value.dump();
    }
}

bool StopRequested() { return Application::quitRequested(); }

bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& why) {
    FileReadLimits limits;
    limits.maxBytes = SaveTools::kMaxImportBytes;
    limits.stopRequested = StopRequested;
    // The qualified name selects the reader declared in hunt itself, not this three-argument
    // helper.
    FileReadResult read = hunt::ReadWholeFile(file, limits);
    if (!read.ok()) {
        why = std::move(read.why);
        return false;
    }
    text = std::move(read.text);
    return true;
}

// The stored record's text, or nullopt after saying why there is none: nothing stored, or a
// store that could not be read (which is not the same as an empty one).
std::optional<std::string> StoredText(const PrefsStore& store, const std::string& key, std::ostream& err) {
    PrefsRead stored = store.Read(key);
    if (stored.failed()) {
        err << "Cannot read the player record (key \"" << key << "\"): " << stored.error << ".\n";
        return std::nullopt;
    }
    if (stored.value.empty()) {
        err << "No player record is stored (key \"" << key << "\").\n";
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole text
    // would be copied.
    return std::move(stored.value);
}

}  // namespace

int SaveTools::Export(PrefsStore& store, std::ostream& out, std::ostream& err, const std::string& key) {
    const std::optional<std::string> text = StoredText(store, key, err);
    if (!text) return 1;
    // The text goes out as stored, without parsing, so a record the game cannot read can still be
    // exported.
    out << *text << '\n';
    return 0;
}

namespace {

// The record of an import file in its stored form, or nothing (the reasons are on `err`).
std::optional<PlayerDataReadResult> ReadImport(const std::filesystem::path& file, std::ostream& err) {
    std::string text;
    std::string why;
    if (!ReadWholeFile(file, text, why)) {
        err << "Cannot import " << file.string() << ": " << why << ". The stored record is unchanged.\n";
        return std::nullopt;
    }
    PlayerDataReadResult read = PlayerDataJson::Read(text);
    if (read.record == nullptr) {
        err << "Cannot import " << file.string() << ": it is " << read.error << ". The stored record is unchanged.\n";
        return std::nullopt;
    }
    if (!read.lost.empty()) {
        // The game would read these members as missing and lose them at the next save.
        err << "Cannot import " << file.string() << ": " << read.lost.size()
            << " member(s) have the wrong type. The stored record is unchanged.\n";
        for (const std::string& warning : read.lost) {
            err << "  " << warning << '\n';
        }
        return std::nullopt;
    }
    // Last chance to stop: a quit requested while the file was being parsed is caught here, and
    // StoreImport does not ask again.
    if (StopRequested()) {
        err << "Import of " << file.string() << " stopped. The stored record is unchanged.\n";
        return std::nullopt;
    }
    return read;
}

int StoreImport(PrefsStore& store, const PlayerDataReadResult& read, const std::filesystem::path& file,
                std::ostream& out, std::ostream& err, const std::string& key) {
    // What gets stored is the parsed record written out again in the form SavePlayer uses, not the
    // file's own text.
    store.SetString(key, PlayerDataJson::ToText(*read.record));
    if (!store.Save()) {
        err << "Cannot import " << file.string() << ": the store could not save: " << store.lastError() << '\n';
        return 1;
    }
    // Notes wait until the save has succeeded. They did not block the import, since ReadImport
    // refuses only a read whose `lost` list is not empty.
    for (const std::string& note : read.warnings) out << "note: " << note << '\n';
    out << "Imported the player record from " << file.string() << ".\n";
    return 0;
}

}  // namespace

int SaveTools::Import(PrefsStore& store, const std::filesystem::path& file, std::ostream& out, std::ostream& err,
                      const std::string& key) {
    const std::optional<PlayerDataReadResult> read = ReadImport(file, err);
    return read ? StoreImport(store, *read, file, out, err, key) : 1;
}

int SaveTools::Import(const std::function<std::unique_ptr<PrefsStore>()>& open, const std::filesystem::path& file,
                      std::ostream& out, std::ostream& err, const std::string& key) {
    const std::optional<PlayerDataReadResult> read = ReadImport(file, err);
    if (!read) return 1;
    // The store is opened only after the file has been accepted, so a bad file never causes an
    // open. If `open` returns null the result is 1 with no message from here, which leaves the
    // reason to the opener.
    std::unique_ptr<PrefsStore> store = open();
    return store ? StoreImport(*store, *read, file, out, err, key) : 1;
}

int SaveTools::Show(PrefsStore& store, std::ostream& out, std::ostream& err, const std::string& key) {
    const std::optional<std::string> text = StoredText(store, key, err);
    if (!text) return 1;
    PlayerDataReadResult read = PlayerDataJson::Read(*text);
    if (read.record == nullptr) {
        err << "The stored player record cannot be read: it is " << read.error
            << ". The game would keep it aside and start a new player; `hunt save export` prints it.\n";
        return 1;
    }
    for (const std::string& warning : read.warnings) {
        err << "warning: " << warning << " (reads as missing)\n";
    }
    // Shows the record as parsed, so a member warned about above appears with what the reader left
    // in its place, not with its stored text.
    out << Describe(*read.record);
    return 0;
}

int SaveTools::Reset(PrefsStore& store, std::ostream& out, std::ostream& err, const std::string& key) {
    const PrefsRead stored = store.Read(key);
    if (stored.failed()) {
        err << "Cannot delete the player record: the store cannot be read: " << stored.error
            << ". Nothing was changed.\n";
        return 1;
    }
    if (stored.missing()) {
        out << "No player record is stored; the next start is a first start.\n";
        return 0;
    }
    // Only this key is deleted and the text is never parsed, so an unreadable record can be reset
    // too. The other keys last until the next LoadPlayer, which finds no text under its key and
    // then wipes the whole store, records kept aside as unreadable included.
    store.DeleteKey(key);
    if (!store.Save()) {
        err << "Cannot delete the player record: the store could not save: " << store.lastError() << '\n';
        return 1;
    }
    out << "Deleted the player record; the next start is a first start.\n";
    return 0;
}

std::string SaveTools::Describe(const PlayerData& record) {
    std::ostringstream out;
    // The top level has no enclosing member, hence the empty key, which matches neither date
    // member in Annotation.
    Print(out, PlayerDataJson::ToJson(record), "", 0);
    out << '\n';
    return out.str();
}

}  // namespace hunt
