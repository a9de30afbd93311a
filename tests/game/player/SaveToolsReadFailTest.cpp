// The save tools over a store that cannot be read: they say why instead of "nothing stored", and
// change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/store/MemoryPrefsStore.h"
#include "game/player/SaveTools.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

constexpr const char* kKey = "_playerSave_template";

using Tool = std::function<int(PrefsStore&, std::ostream&, std::ostream&)>;

// Wrapping each tool in the same signature lets one test body check them all.
struct Case {
    const char* name;
    Tool tool;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SaveToolsReadFail : public test::PlayerRecordFixture, public ::testing::WithParamInterface<Case> {};

// The record is present while reads fail, so a tool that took a failed read for an absent record
// would report "No player record", which is false here. That is why the message is checked both
// for what it says and for what it must not say.
TEST_P(SaveToolsReadFail, PrintsTheStoresErrorAndChangesNothing) {
    const MemoryPrefsStore::Data before{{kKey, R"({"rateTries":2})"}};
    MemoryPrefsStore store(before);
    store.failReads = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(GetParam().tool(store, out, err), 1);
    EXPECT_EQ(out.str(), "");
    // This text comes from the store, so finding it shows that the tool passes the store's own
    // reason on.
    EXPECT_NE(err.str().find("switched off (failReads)"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("No player record"), std::string::npos) << err.str();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(store.savedData(), before);
}

// Reset belongs here although it prints no record: it is the tool that removes one, and it must
// not do so when it cannot read the store.
INSTANTIATE_TEST_SUITE_P(
    SaveTools, SaveToolsReadFail,
    ::testing::Values(
        Case{"Export", [](PrefsStore& s, std::ostream& o, std::ostream& e) { return SaveTools::Export(s, o, e); }},
        Case{"Show", [](PrefsStore& s, std::ostream& o, std::ostream& e) { return SaveTools::Show(s, o, e); }},
        Case{"Reset", [](PrefsStore& s, std::ostream& o, std::ostream& e) { return SaveTools::Reset(s, o, e); }}),
    [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
