#include "engine/store/BufferedPrefsStore.h"

namespace hunt {

std::optional<std::string> BufferedPrefsStore::TryGetString(std::string_view key) const {
    const std::string* value = nullptr;
    switch (pending_.Find(key, &value)) {
        case PendingChanges::State::Set: return *value;
        case PendingChanges::State::Deleted: return std::nullopt;
        case PendingChanges::State::Unchanged: break;
    }
    return ReadSaved(key, true);
}

bool BufferedPrefsStore::HasKey(std::string_view key) const {
    const std::string* value = nullptr;
    switch (pending_.Find(key, &value)) {
        case PendingChanges::State::Set: return true;
        case PendingChanges::State::Deleted: return false;
        case PendingChanges::State::Unchanged: break;
    }
    return ReadSaved(key, false).has_value();
}

}  // namespace hunt
