// A PrefsStore that keeps its saved data in memory: for tests and tools that must not touch disk.
//
// Lifecycle: behaves like the disk store, pending changes included. To model a restart, build a new
// store over what the old one saved: `MemoryPrefsStore restarted(old.savedData());` sees exactly
// what a fresh process would read. Set failSaves to make Save() fail as a full disk would.
#pragma once

#include "engine/store/PendingChanges.h"
#include "engine/store/PrefsStore.h"

#include <functional>
#include <map>
#include <string>

namespace hunt {

class MemoryPrefsStore final : public PrefsStore {
public:
    using Data = std::map<std::string, std::string, std::less<>>;

    MemoryPrefsStore() = default;
    /// A store whose saved data is `saved`, as if an earlier run had written it.
    explicit MemoryPrefsStore(Data saved);

    std::optional<std::string> TryGetString(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::string lastError() const override { return lastError_; }
    bool hasPendingChanges() const override { return !pending_.empty(); }

    /// Successful Save() calls so far, including ones with nothing pending.
    int saveCount() const { return saveCount_; }
    /// What the last successful Save() left; pending changes are not in it.
    const Data& savedData() const { return saved_; }

    /// When true, Save() fails and keeps the pending changes.
    bool failSaves = false;

private:
    Data saved_;
    PendingChanges pending_;
    std::string lastError_;
    int saveCount_ = 0;
};

}  // namespace hunt
