/*
 * Answers each read from the pending changes first and goes to ReadSaved only for keys they leave
 * unchanged, so an unsaved delete already hides a saved value.
 */
#include "engine/store/BufferedPrefsStore.h"

namespace hunt {

PrefsRead BufferedPrefsStore::Lookup(std::string_view key, bool wantValue) const {
    const std::string* value = nullptr;
    switch (pending_.Find(key, &value)) {
        case PendingChanges::State::Set:
            return PrefsRead::Found(wantValue ? *value : std::string());
        case PendingChanges::State::Deleted:
            return PrefsRead::Missing();
        case PendingChanges::State::Unchanged:
            break;
    }
    PrefsRead read = ReadSaved(key, wantValue);
    // A later successful read does not clear lastError_; it keeps the latest failure.
    if (read.failed()) lastError_ = read.error;
    return read;
}

PrefsRead BufferedPrefsStore::Read(std::string_view key) const { return Lookup(key, true); }

std::optional<std::string> BufferedPrefsStore::TryGetString(std::string_view key) const {
    PrefsRead read = Lookup(key, true);
    // A failed read and a missing key both become nullopt here.
    if (!read.found()) return std::nullopt;
    return std::move(read.value);
}

bool BufferedPrefsStore::HasKey(std::string_view key) const { return Lookup(key, false).found(); }

}  // namespace hunt
