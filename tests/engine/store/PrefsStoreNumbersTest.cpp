// Numbers are kept as text: what GetInt/GetFloat make of texts that other code (or an older
// version, or a person editing the file) may have written, and the save count tests rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/store/MemoryPrefsStore.h"

namespace hunt {
namespace {

// The fallback -1 marks a rejected text. The whole text has to be a plain int: a leading space or
// plus sign, a fraction or trailing letters reject it, and 2147483648, one past the largest int,
// gives the fallback instead of wrapping round.
TEST(PrefsStoreNumbers, GetIntTakesOnlyWholeIntegerText) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"42", 42},         {"-7", -7},  {"2147483647", 2147483647},
        {"2147483648", -1}, {"2.0", -1}, {"12abc", -1},
        {" 12", -1},        {"", -1},    {"+5", -1},
        {"0x10", -1},
    };
    for (const Case& c : cases) {
        MemoryPrefsStore store;
        store.SetString("N", c.text);
        EXPECT_EQ(store.GetInt("N", -1), c.expected) << "text '" << c.text << "'";
    }
    MemoryPrefsStore empty;
    EXPECT_EQ(empty.GetInt("Missing", 9), 9);
}

TEST(PrefsStoreNumbers, GetFloatReadsDecimalTextAndRejectsTheRest) {
    struct Case {
        const char* text;
        float expected;
    };
    // 7.0f is the fallback and no accepted case equals it, so a 7 can only mean rejection; "1.5x"
    // must not be read as 1.5.
    const Case cases[] = {{"0.25", 0.25f}, {"-3", -3.0f}, {"1e3", 1000.0f}, {"abc", 7.0f}, {"1.5x", 7.0f}, {"", 7.0f}};
    for (const Case& c : cases) {
        MemoryPrefsStore store;
        store.SetString("F", c.text);
        EXPECT_EQ(store.GetFloat("F", 7.0f), c.expected) << "text '" << c.text << "'";
    }
}

TEST(PrefsStoreNumbers, SetFloatWritesShortestTextThatReadsBackExactly) {
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    for (const float value : values) {
        MemoryPrefsStore store;
        store.SetFloat("F", value);
        // None of the values is 99, so a text that could not be read back shows up.
        const float back = store.GetFloat("F", 99.0f);
        EXPECT_EQ(back, value) << store.GetString("F");
        // -0.0f == 0.0f is true, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << store.GetString("F");
    }
    MemoryPrefsStore store;
    store.SetFloat("F", 0.1f);
    EXPECT_EQ(store.GetString("F"), "0.1");
    store.SetFloat("F", std::numeric_limits<float>::quiet_NaN());
    // NaN does not equal itself, so it cannot go through the EXPECT_EQ in the loop above.
    EXPECT_TRUE(std::isnan(store.GetFloat("F")));
}

TEST(MemoryPrefsStore, CountsEverySuccessfulSaveOnly) {
    MemoryPrefsStore store;
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_TRUE(store.Save());
    store.SetString("A", "1");
    store.failSaves = true;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.saveCount(), 1);
    // The refused save left the saved data untouched, and A stays pending for the save below. The
    // count of 1 comes from the first Save, which had nothing pending.
    EXPECT_TRUE(store.savedData().empty());
    store.failSaves = false;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(store.savedData().at("A"), "1");
}

}  // namespace
}  // namespace hunt
