// A PrefsStore that keeps its saved data in memory: for tests and tools that must not touch disk.
//
// Lifecycle: behaves like the disk store, pending changes included. To model a restart, build a new
// store over what the old one saved: `MemoryPrefsStore restarted(old.savedData());` sees exactly
// what a fresh process would read. Set failSaves to make Save() fail as a full disk would, and
// failReads to make reads of the saved data fail as a disk error would.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/store/BufferedPrefsStore.h"

namespace hunt {

class MemoryPrefsStore final : public BufferedPrefsStore {
public:
    using Data = std::map<std::string, std::string, std::less<>>;

    MemoryPrefsStore() = default;
    /// A store whose saved data is `saved`, as if an earlier run had written it.
    explicit MemoryPrefsStore(Data saved);

    bool Save() override;

    /// Successful Save() calls so far, including ones with nothing pending.
    int saveCount() const { return saveCount_; }
    /// What the last successful Save() left; pending changes are not in it.
    const Data& savedData() const { return saved_; }

    /// When true, Save() fails and keeps the pending changes.
    bool failSaves = false;
    /// When true, every read that reaches the saved data fails (pending changes still read).
    bool failReads = false;

private:
    PrefsRead ReadSaved(std::string_view key, bool wantValue) const override;

    Data saved_;
    int saveCount_ = 0;
};

}  // namespace hunt
