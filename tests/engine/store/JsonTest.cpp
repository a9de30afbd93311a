// Record text as the player record uses it: written compactly in declaration order, read by
// starting from defaults and taking the members present, wrong types reported, bad text refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/Json.h"

namespace hunt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Json, CompactTextKeepsWrittenOrderAndRawUtf8) {
    OrderedJson record;
    record["Zeta"] = 1;
    record["Alpha"] = "Hirsch 🦌 \"quoted\"\nline";
    record["Middle"] = OrderedJson::array({1, 2.5, true, nullptr});
    // Indexing a missing member creates it, so this line makes Nested an object and the next one
    // adds to it.
    record["Nested"]["b"] = false;
    record["Nested"]["a"] = OrderedJson::object();
    EXPECT_EQ(ToCompactJson(record),
              "{\"Zeta\":1,\"Alpha\":\"Hirsch 🦌 \\\"quoted\\\"\\nline\","
              "\"Middle\":[1,2.5,true,null],\"Nested\":{\"b\":false,\"a\":{}}}");
}

TEST(Json, InvalidUtf8IsReplacedInsteadOfThrowing) {
    OrderedJson record;
    // Neither \xff nor \xfe can occur in UTF-8. Each is replaced by its own U+FFFD, the bytes EF
    // BF BD, so two of them stand between "ok" and "!".
    record["Name"] = std::string("ok\xff\xfe!");
    EXPECT_EQ(ToCompactJson(record), "{\"Name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\"}");
}

TEST(Json, CompactAndIndentedTextParseBackToTheSameRecord) {
    OrderedJson record;
    record["Money"] = 1250;
    // The lowest signed and highest unsigned 64-bit values need separate integer storage: one type
    // cannot hold both, and a double would lose digits of the unsigned one.
    record["Big"] = std::numeric_limits<int64_t>::min();
    record["Huge"] = std::numeric_limits<uint64_t>::max();
    record["Speed"] = FloatToJsonNumber(0.1f);
    record["Owned"] = {3, 1, 2};
    record["Empty"] = "";
    record["Inner"]["Z"] = "last first";
    record["Inner"]["A"] = 1;
    const std::string compact = ToCompactJson(record);
    const std::string indented = ToIndentedJson(record);
    // Money is the first member, so this shows the line break after the brace, the indent of two
    // spaces and the space after the colon.
    EXPECT_THAT(indented, HasSubstr("\n  \"Money\": 1250,\n"));
    for (const std::string& text : {compact, indented}) {
        std::string error;
        const auto parsed = ParseJson(text, &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(*parsed, record);
        // Both texts must lead to the same compact form, so the indented one may differ only in
        // white space.
        EXPECT_EQ(ToCompactJson(*parsed), compact) << "key order changed";
    }
}

TEST(Json, FloatsAreWrittenShortAndReadBackExactly) {
    // Covers a fraction without an exact binary form, large and small exponents, and the limits:
    // the smallest normal, the smallest subnormal and the largest float.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            1e30f,
                            -2.5e-7f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max()};
    for (const float value : values) {
        OrderedJson record;
        record["F"] = FloatToJsonNumber(value);
        const auto parsed = ParseJson(ToCompactJson(record), nullptr);
        ASSERT_TRUE(parsed);
        float back = 0.0f;
        ASSERT_TRUE(ReadField(*parsed, "F", back, nullptr));
        // Exact comparison on purpose: the short text must still identify this one float, so no
        // tolerance is allowed.
        EXPECT_EQ(back, value) << ToCompactJson(record);
    }
    OrderedJson record;
    // Widened directly to double, 0.1f would print as 0.10000000149011612; the text has to be the
    // shorter 0.1.
    record["F"] = FloatToJsonNumber(0.1f);
    EXPECT_EQ(ToCompactJson(record), "{\"F\":0.1}");
}

TEST(Json, BrokenTextGivesAnErrorWithItsPosition) {
    const char* texts[] = {"",       "{", "{\"a\":1,}", "[1 2]", "nul", "{\"a\":1} trailing", "{\"a\":\"unterminated}",
                           "{'a':1}"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text;
        EXPECT_THAT(error, HasSubstr("line 1, column")) << text;
        // The JSON library starts its own messages with this tag; it must not reach the caller.
        EXPECT_THAT(error, ::testing::Not(HasSubstr("[json.exception"))) << error;
    }
    // The error pointer is optional: a refusal without one just returns no value.
    EXPECT_FALSE(ParseJson("{", nullptr));
    std::string error;
    // Well-formed as text but beyond the range of double, so it is refused instead of becoming
    // infinity.
    EXPECT_FALSE(ParseJson("{\"a\":1e999}", &error));
    EXPECT_THAT(error, HasSubstr("number overflow parsing '1e999'"));
}

TEST(Json, NestingIsCappedWhileParsing) {
    // Repeats open depth times, puts a 1 in the middle and closes again. With {"a":[ each repeat
    // adds two levels, an object and a list, so those cases pass half the depth: 128 repeats make
    // 256 levels, 129 make 258.
    const auto nested = [](std::size_t depth, const char* open, const char* close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        text += "1";
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        std::string text;
        bool accepted;
        const char* errorSays;
    };
    const Case cases[] = {
        {nested(kMaxJsonDepth, "[", "]"), true, ""},
        {nested(kMaxJsonDepth / 2, "{\"a\":[", "]}"), true, ""},
        {nested(kMaxJsonDepth + 1, "[", "]"), false, "line 1, column 257: lists and objects are nested more than 256"},
        {nested(kMaxJsonDepth / 2 + 1, "{\"a\":[", "]}"), false, "nested more than 256"},
        // Brackets inside texts are not nesting, also when the error is placed.
        {"[\"" + std::string(100000, '[') + "\"]", true, ""},
        {"[\"[\\\"[\",\n" + nested(kMaxJsonDepth, "[", "]") + "]", false, "line 2, column 256:"},
        // Deep enough to overflow the stack in any recursive walk of the value.
        {nested(200000, "[", "]"), false, "nested more than 256"},
        // Unclosed: refused at the cap, long before the end of the text.
        {std::string(1000000, '['), false, "nested more than 256"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = ParseJson(c.text, &error);
        // Only the first 80 characters are shown, as some of these texts run to hundreds of
        // thousands.
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text.substr(0, 80);
        if (!c.accepted) {
            EXPECT_THAT(error, HasSubstr(c.errorSays)) << c.text.substr(0, 80);
        } else if (parsed) {
            // Compares two optionals, so a second parse that fails counts as a difference too.
            EXPECT_EQ(ParseJson(ToCompactJson(*parsed), nullptr), parsed)
                << "a value within the cap dumps and reads back";
        }
    }
}

// Every type's reader against every JSON type it may meet. A read that fails keeps `Default`.
TEST(Json, ReadFieldTakesOnlyItsOwnType) {
    struct Case {
        const char* member;  // JSON text of obj["N"]
        bool read;
        const char* warning;  // expected warning when not read
    };
    // Reads one member into a copy of defaultValue, whose type selects the reader under test. A
    // successful read must give expectedValue without a warning; a failed one must leave the
    // default and add exactly one warning.
    auto run = [](const char* type, const auto defaultValue, const auto expectedValue, const Case& c) {
        // Adds the type and the JSON text to every failure below, which would otherwise all point
        // at the same lines.
        SCOPED_TRACE(std::string(type) + " from " + c.member);
        const auto obj = ParseJson(std::string("{\"N\":") + c.member + "}", nullptr);
        ASSERT_TRUE(obj);
        auto out = defaultValue;
        std::vector<std::string> warnings;
        EXPECT_EQ(ReadField(*obj, "N", out, &warnings), c.read);
        if (c.read) {
            EXPECT_EQ(out, expectedValue);
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_EQ(out, defaultValue);
            EXPECT_THAT(warnings, ElementsAre(c.warning));
        }
    };

    // For a case that is not read, value is ignored; those rows just carry 0.
    struct IntCase {
        Case c;
        int value;
    };
    // What counts is the value, not the notation: 2.0 is whole and accepted, 1.5 is not.
    // 2147483648 is one above the largest int, and 1e10 is whole but too large, so both are
    // reported as out of range. Text and booleans are not converted.
    const IntCase ints[] = {
        {{"5", true, ""}, 5},
        {{"-2147483648", true, ""}, std::numeric_limits<int>::min()},
        {{"2.0", true, ""}, 2},
        {{"-0.0", true, ""}, 0},
        {{"1.5", false, "N: expected integer, got number 1.5"}, 0},
        {{"2147483648", false, "N: expected integer, got out-of-range number 2147483648"}, 0},
        {{"1e10", false, "N: expected integer, got out-of-range number 10000000000.0"}, 0},
        {{"\"5\"", false, "N: expected integer, got string"}, 0},
        {{"true", false, "N: expected integer, got boolean"}, 0},
        {{"null", false, "N: expected integer, got null"}, 0},
        {{"[5]", false, "N: expected integer, got array"}, 0},
    };
    for (const IntCase& i : ints) {
        // 77 is none of the expected values, so a read that reports success without storing
        // anything would show.
        run("int", 77, i.value, i.c);
    }

    struct Int64Case {
        Case c;
        int64_t value;
    };
    // 9223372036854775808 is one above the signed maximum but fits an unsigned 64-bit number, so
    // it must be refused and not wrap to a negative one. 1e15 is written as a floating-point
    // number, yet is whole and in range.
    const Int64Case int64s[] = {
        {{"9223372036854775807", true, ""}, std::numeric_limits<int64_t>::max()},
        {{"-9223372036854775808", true, ""}, std::numeric_limits<int64_t>::min()},
        {{"1e15", true, ""}, 1000000000000000},
        {{"9223372036854775808", false, "N: expected integer, got out-of-range number 9223372036854775808"}, 0},
        {{"9.3e18", false, "N: expected integer, got out-of-range number 9.3e+18"}, 0},
    };
    for (const Int64Case& i : int64s) {
        run("int64", int64_t{-1}, i.value, i.c);
    }

    // Whole numbers are accepted for a float. 3.4028235e38 rounds to the largest float, while 1e39
    // lies beyond it and is refused instead of turning into infinity.
    const std::pair<Case, float> floats[] = {
        {{"3", true, ""}, 3.0f},
        {{"0.25", true, ""}, 0.25f},
        {{"-1e-3", true, ""}, -0.001f},
        {{"3.4028235e38", true, ""}, std::numeric_limits<float>::max()},
        {{"1e39", false, "N: expected number, got out-of-range number 1e+39"}, 0.0f},
        {{"\"0.5\"", false, "N: expected number, got string"}, 0.0f},
    };
    for (const auto& [c, value] : floats) {
        run("float", 9.0f, value, c);
    }

    // 18446744073709551615 has more digits than a double can hold; it is still accepted and takes
    // the nearest double. 1e300 would be out of range for a float.
    const std::pair<Case, double> doubles[] = {
        {{"1e300", true, ""}, 1e300},
        {{"18446744073709551615", true, ""}, 18446744073709551615.0},
        {{"false", false, "N: expected number, got boolean"}, 0.0},
    };
    for (const auto& [c, value] : doubles) {
        run("double", 9.0, value, c);
    }

    const std::pair<Case, bool> bools[] = {
        {{"true", true, ""}, true},
        {{"false", true, ""}, false},
        {{"1", false, "N: expected boolean, got number"}, false},
        {{"\"true\"", false, "N: expected boolean, got string"}, false},
    };
    for (const auto& [c, value] : bools) {
        // With true as the default, the "false" row proves that the value is written, and the
        // refused rows that true stays.
        run("bool", true, value, c);
    }

    // An empty text is a value like any other and replaces the default.
    const std::pair<Case, std::string> strings[] = {
        {{"\"Hirsch 🦌\"", true, ""}, "Hirsch 🦌"},
        {{"\"\"", true, ""}, ""},
        {{"5", false, "N: expected string, got number"}, ""},
        {{"{}", false, "N: expected string, got object"}, ""},
    };
    for (const auto& [c, value] : strings) {
        run("string", std::string("default"), value, c);
    }
}

// A missing member is no fault: the read returns false and the variable stays as it was, but
// unlike a wrong type it adds no warning.
TEST(Json, MissingMembersKeepDefaultsWithoutWarnings) {
    const auto obj = ParseJson("{\"Other\":1}", nullptr);
    ASSERT_TRUE(obj);
    std::vector<std::string> warnings;
    int i = 4;
    std::string s = "keep";
    std::vector<int> list = {1, 2};
    EXPECT_FALSE(ReadField(*obj, "I", i, &warnings));
    EXPECT_FALSE(ReadField(*obj, "S", s, &warnings));
    EXPECT_FALSE(ReadField(*obj, "L", list, &warnings));
    EXPECT_FALSE(FindObjectField(*obj, "O", &warnings));
    EXPECT_EQ(i, 4);
    EXPECT_EQ(s, "keep");
    EXPECT_THAT(list, ElementsAre(1, 2));
    EXPECT_TRUE(warnings.empty());
}

TEST(Json, ReadingFromSomethingThatIsNotAnObjectIsReported) {
    const auto notObject = ParseJson("[1,2]", nullptr);
    ASSERT_TRUE(notObject);
    std::vector<std::string> warnings;
    int i = 4;
    EXPECT_FALSE(ReadField(*notObject, "Money", i, &warnings));
    EXPECT_EQ(i, 4);
    // The warning names the member asked for, though the fault lies in the value that should hold
    // it.
    EXPECT_THAT(warnings, ElementsAre("Money: the record holding it is array, not an object"));
}

enum class Species : int { Deer = 0, Boar = 1, Wolf = 2 };
// B is the highest value a uint8_t can hold, so 256 is the first number that no longer fits.
enum class Small : uint8_t { A = 0, B = 255 };

TEST(Json, EnumsAreStoredAsIntegersAndRangeCheckedOnRequest) {
    const auto obj =
        ParseJson("{\"Kind\":2,\"Future\":7,\"Negative\":-1,\"Text\":\"Wolf\",\"Tiny\":255,\"TooBig\":256}", nullptr);
    ASSERT_TRUE(obj);
    std::vector<std::string> warnings;

    Species kind = Species::Deer;
    // Both ends of the range are included: Wolf, the upper one, is accepted.
    EXPECT_TRUE(ReadEnumField(*obj, "Kind", kind, Species::Deer, Species::Wolf, &warnings));
    EXPECT_EQ(kind, Species::Wolf);

    Species future = Species::Boar;
    // 7 lies above the range and -1 below it; both reads must leave Boar in place.
    EXPECT_FALSE(ReadEnumField(*obj, "Future", future, Species::Deer, Species::Wolf, &warnings));
    EXPECT_FALSE(ReadEnumField(*obj, "Negative", future, Species::Deer, Species::Wolf, &warnings));
    EXPECT_EQ(future, Species::Boar);
    // Without a range any value of the underlying type is taken.
    EXPECT_TRUE(ReadField(*obj, "Future", future, &warnings));
    // No enumerator has the value 7, so without a range the caller must be ready for numbers that
    // have no name.
    EXPECT_EQ(static_cast<int>(future), 7);

    Species text = Species::Deer;
    // Enums are read as numbers only; the name of an enumerator is not looked up.
    EXPECT_FALSE(ReadField(*obj, "Text", text, &warnings));
    Small tiny = Small::A;
    EXPECT_TRUE(ReadField(*obj, "Tiny", tiny, &warnings));
    EXPECT_EQ(tiny, Small::B);
    EXPECT_FALSE(ReadField(*obj, "TooBig", tiny, &warnings));
    // Cut down to eight bits, 256 would become 0, which is A; finding B still there shows that the
    // range was checked before the conversion.
    EXPECT_EQ(tiny, Small::B);

    // One warning for each refused read, in the order of the calls. The limits 0..2 appear only
    // where the caller gave a range.
    EXPECT_THAT(warnings, ElementsAre("Future: expected integer 0..2, got out-of-range number 7",
                                      "Negative: expected integer 0..2, got out-of-range number -1",
                                      "Text: expected integer, got string",
                                      "TooBig: expected integer, got out-of-range number 256"));
}

TEST(Json, ListsReplaceTheDefaultWholeOrNotAtAll) {
    const auto obj = ParseJson(
        "{\"Owned\":[3,1,2],\"None\":[],\"Mixed\":[1,\"two\",3],\"Flat\":5,"
        "\"Names\":[\"a\",\"b\"],\"Speeds\":[1,2.5],\"Flags\":[true,false],\"Kinds\":[0,2],"
        "\"Halves\":[1,1.5]}",
        nullptr);
    ASSERT_TRUE(obj);
    std::vector<std::string> warnings;

    std::vector<int> owned = {9};
    // The starting 9 must be gone afterwards: a list is replaced, not appended to.
    EXPECT_TRUE(ReadField(*obj, "Owned", owned, &warnings));
    EXPECT_THAT(owned, ElementsAre(3, 1, 2));
    std::vector<int> none = {9};
    // An empty list in the text is a real value and empties the target, unlike a missing member,
    // which would keep the 9.
    EXPECT_TRUE(ReadField(*obj, "None", none, &warnings));
    EXPECT_TRUE(none.empty());

    std::vector<int> mixed = {9};
    // The first element is a valid 1 and the second is not. The target must still hold only 9
    // afterwards, so no element may reach it before all have been read.
    EXPECT_FALSE(ReadField(*obj, "Mixed", mixed, &warnings));
    std::vector<int> flat = {9};
    EXPECT_FALSE(ReadField(*obj, "Flat", flat, &warnings));
    std::vector<int> halves = {9};
    EXPECT_FALSE(ReadField(*obj, "Halves", halves, &warnings));
    EXPECT_THAT(mixed, ElementsAre(9));
    EXPECT_THAT(flat, ElementsAre(9));
    EXPECT_THAT(halves, ElementsAre(9));

    std::vector<std::string> names;
    std::vector<float> speeds;
    // The elements of vector<bool> are packed bits without a bool& to read into, so this type
    // needs its own check.
    std::vector<bool> flags;
    // List elements follow the rules of their type, here enums stored as numbers: 0 and 2 become
    // Deer and Wolf.
    std::vector<Species> kinds;
    EXPECT_TRUE(ReadField(*obj, "Names", names, &warnings));
    EXPECT_TRUE(ReadField(*obj, "Speeds", speeds, &warnings));
    EXPECT_TRUE(ReadField(*obj, "Flags", flags, &warnings));
    EXPECT_TRUE(ReadField(*obj, "Kinds", kinds, &warnings));
    EXPECT_THAT(names, ElementsAre("a", "b"));
    EXPECT_THAT(speeds, ElementsAre(1.0f, 2.5f));
    EXPECT_THAT(flags, ElementsAre(true, false));
    EXPECT_THAT(kinds, ElementsAre(Species::Deer, Species::Wolf));

    // The position in brackets counts from 0, so [1] is the second element. A value that is no
    // list at all has no position.
    EXPECT_THAT(warnings, ElementsAre("Mixed: expected list of integer, got string at [1]",
                                      "Flat: expected list of integer, got number",
                                      "Halves: expected list of integer, got number 1.5 at [1]"));
}

TEST(Json, NestedRecordsAndListsOfRecordsAreFoundByType) {
    const auto obj = ParseJson("{\"Hero\":{\"Level\":3},\"Trophies\":[{\"Kind\":1}],\"Wrong\":[1]}", nullptr);
    ASSERT_TRUE(obj);
    std::vector<std::string> warnings;
    // Gives a pointer to the nested record, or null when it is absent or of another type. Nothing
    // here frees it, and obj stays alive as long as it is used.
    const OrderedJson* hero = FindObjectField(*obj, "Hero", &warnings);
    ASSERT_TRUE(hero);
    int level = 0;
    EXPECT_TRUE(ReadField(*hero, "Level", level, &warnings));
    EXPECT_EQ(level, 3);
    const OrderedJson* trophies = FindArrayField(*obj, "Trophies", &warnings);
    ASSERT_TRUE(trophies);
    EXPECT_EQ(trophies->size(), 1u);
    // The type has to match in both directions: a list is not taken as an object, nor an object as
    // a list.
    EXPECT_FALSE(FindObjectField(*obj, "Wrong", &warnings));
    EXPECT_FALSE(FindArrayField(*obj, "Hero", &warnings));
    EXPECT_THAT(warnings, ElementsAre("Wrong: expected object, got array", "Hero: expected list, got object"));
}

// The way the player record reads: defaults first, members present win, wrong ones reported.
TEST(Json, ARecordReadsOverItsDefaults) {
    struct Record {
        int money = 100;
        std::string name = "Hunter";
        float speed = 1.5f;
        std::vector<int> owned = {1};
        bool tutorialDone = false;
    };
    // Money has the wrong type, Name and Owned are good, Speed and TutorialDone are absent, and
    // Unknown is never asked for.
    const auto obj = ParseJson("{\"Money\":\"lots\",\"Name\":\"Ann\",\"Owned\":[4,5],\"Unknown\":{\"x\":1}}", nullptr);
    ASSERT_TRUE(obj);
    Record r;
    std::vector<std::string> warnings;
    // The results can be ignored: whether a read succeeds or not, the field holds a usable value,
    // its default or the one from the text.
    ReadField(*obj, "Money", r.money, &warnings);
    ReadField(*obj, "Name", r.name, &warnings);
    ReadField(*obj, "Speed", r.speed, &warnings);
    ReadField(*obj, "Owned", r.owned, &warnings);
    ReadField(*obj, "TutorialDone", r.tutorialDone, &warnings);
    EXPECT_EQ(r.money, 100);
    EXPECT_EQ(r.name, "Ann");
    EXPECT_EQ(r.speed, 1.5f);
    EXPECT_THAT(r.owned, ElementsAre(4, 5));
    EXPECT_FALSE(r.tutorialDone);
    // Only the wrong type is reported; absent members and the extra one pass silently.
    EXPECT_THAT(warnings, ElementsAre("Money: expected integer, got string"));
}

}  // namespace
}  // namespace hunt
