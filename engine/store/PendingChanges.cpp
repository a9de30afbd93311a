/*
 * Folds a run of edits into a wipe flag plus at most one entry per key, so only the last edit to a
 * key counts.
 */
#include "engine/store/PendingChanges.h"

namespace hunt {

PendingChanges::State PendingChanges::Find(std::string_view key, const std::string** value) const {
    if (const auto it = entries_.find(key); it != entries_.end()) {
        if (!it->second) {
            return State::Deleted;
        }
        *value = &*it->second;
        return State::Set;
    }
    return clearsAll_ ? State::Deleted : State::Unchanged;
}

void PendingChanges::Set(std::string_view key, std::string_view value) {
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.emplace(value);
    } else {
        entries_.emplace(std::string(key), std::string(value));
    }
}

void PendingChanges::Delete(std::string_view key) {
    if (clearsAll_) {
        // The wipe already removes it; a delete entry would only cost a statement at Save.
        if (const auto it = entries_.find(key); it != entries_.end()) {
            entries_.erase(it);
        }
        return;
    }
    // Without a wipe the delete must stay recorded, even over a pending Set, because the saved
    // data may still hold an older value.
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.reset();
    } else {
        entries_.emplace(std::string(key), std::nullopt);
    }
}

void PendingChanges::DeleteAll() {
    // Earlier entries go because the wipe covers them; a later Set adds an entry that outranks the
    // flag in Find.
    entries_.clear();
    clearsAll_ = true;
}

void PendingChanges::Clear() {
    entries_.clear();
    clearsAll_ = false;
}

}  // namespace hunt
