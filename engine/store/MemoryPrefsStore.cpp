/*
 * Answers reads from an in-memory map; Save() replays the pending changes onto that map and
 * empties them only once all are applied.
 */
#include "engine/store/MemoryPrefsStore.h"

#include <utility>

namespace hunt {

MemoryPrefsStore::MemoryPrefsStore(Data saved) : saved_(std::move(saved)) {}

PrefsRead MemoryPrefsStore::ReadSaved(std::string_view key, bool wantValue) const {
    if (failReads) {
        return PrefsRead::Failed("cannot read preferences: reading is switched off (failReads)");
    }
    const auto it = saved_.find(key);
    if (it == saved_.end()) return PrefsRead::Missing();
    return PrefsRead::Found(wantValue ? it->second : std::string());
}

bool MemoryPrefsStore::Save() {
    // Checked before anything is touched, so a failed save leaves the map, the pending changes and
    // the count as they were.
    if (failSaves) {
        lastError_ = "cannot save preferences: saving is switched off (failSaves)";
        return false;
    }
    // The wipe must come first: DeleteAll then Set("a", "1") has to leave just a = "1".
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
