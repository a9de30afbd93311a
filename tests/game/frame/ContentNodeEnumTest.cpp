/*
 * Runs a table of JSON objects through ContentNode::Enum and checks either the value read or the
 * whole ContentError. A row with a null entry must read as BagSize; the other rows must throw, and
 * their file, entry path and message are compared word for word.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/frame/ContentLoader.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {
namespace {

struct EnumEntry {
    const char* name;
    const char* json;
    const char* entry;    // null: reads as BagSize
    const char* problem;  // the whole message a content author sees
};

// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// EnumEntry; failures then show the row's name.
void PrintTo(const EnumEntry& c, std::ostream* out) { *out << c.name; }

class ContentEnum : public ::testing::TestWithParam<EnumEntry> {};

TEST_P(ContentEnum, ReadsAMemberNameOrSaysWhichNamesThereAre) {
    const EnumEntry& c = GetParam();
    const OrderedJson json = OrderedJson::parse(c.json);
    const ContentNode node(json, "balance.json", "sets[1]");
    if (c.entry == nullptr) {
        EXPECT_EQ(node.Enum<PlayerPropertyType>("type"), PlayerPropertyType::BagSize);
        return;
    }
    try {
        node.Enum<PlayerPropertyType>("type");
        // FAIL returns from the test, so a read that succeeds where an error is due cannot pass
        // unnoticed.
        FAIL() << "read " << c.json;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "balance.json");
        EXPECT_EQ(error.entry(), c.entry);
        EXPECT_EQ(error.problem(), c.problem);
    }
}

// A bad value is blamed on the member, sets[1].type, but a missing one on the object, sets[1].
INSTANTIATE_TEST_SUITE_P(
    ContentNode, ContentEnum,
    ::testing::Values(EnumEntry{"MemberName", R"({"type": "BagSize"})", nullptr, nullptr},
                      EnumEntry{"NameInTheWrongCase", R"({"type": "bagSize"})", "sets[1].type",
                                R"(unknown value "bagSize" (one of: AttackForce, FindRange, BagSize))"},
                      EnumEntry{"TheStoredNumber", R"({"type": 2})", "sets[1].type",
                                "expected the name of a value, got number"},
                      EnumEntry{"Missing", R"({"kind": "BagSize"})", "sets[1]", R"(missing "type")"}),
    [](const ::testing::TestParamInfo<EnumEntry>& p) { return p.param.name; });

}  // namespace
}  // namespace hunt
