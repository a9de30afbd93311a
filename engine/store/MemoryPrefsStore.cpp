#include "engine/store/MemoryPrefsStore.h"

#include <utility>

namespace hunt {

MemoryPrefsStore::MemoryPrefsStore(Data saved) : saved_(std::move(saved)) {}

std::optional<std::string> MemoryPrefsStore::TryGetString(std::string_view key) const {
    const std::string* value = nullptr;
    switch (pending_.Find(key, &value)) {
        case PendingChanges::State::Set:
            return *value;
        case PendingChanges::State::Deleted:
            return std::nullopt;
        case PendingChanges::State::Unchanged:
            break;
    }
    if (const auto it = saved_.find(key); it != saved_.end()) {
        return it->second;
    }
    return std::nullopt;
}

bool MemoryPrefsStore::HasKey(std::string_view key) const {
    const std::string* value = nullptr;
    switch (pending_.Find(key, &value)) {
        case PendingChanges::State::Set:
            return true;
        case PendingChanges::State::Deleted:
            return false;
        case PendingChanges::State::Unchanged:
            break;
    }
    return saved_.find(key) != saved_.end();
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    pending_.Set(key, value);
}

void MemoryPrefsStore::DeleteKey(std::string_view key) { pending_.Delete(key); }

void MemoryPrefsStore::DeleteAll() { pending_.DeleteAll(); }

bool MemoryPrefsStore::Save() {
    if (failSaves) {
        lastError_ = "cannot save preferences: saving is switched off (failSaves)";
        return false;
    }
    if (pending_.clearsAll()) {
        saved_.clear();
    }
    for (const auto& [key, value] : pending_.entries()) {
        if (value) {
            saved_.insert_or_assign(key, *value);
        } else if (const auto it = saved_.find(key); it != saved_.end()) {
            saved_.erase(it);
        }
    }
    pending_.Clear();
    lastError_.clear();
    ++saveCount_;
    return true;
}

}  // namespace hunt
