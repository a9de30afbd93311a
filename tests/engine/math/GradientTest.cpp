// Gradients: colour and alpha blended from their own key sets, ends held, keys replaceable.
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"

namespace hunt {
namespace {

// Compares channel by channel, so a failure names the channel that is off.
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Times outside 0 to 1 are included: they must give the same white, not an extrapolated colour.
TEST(Gradient, DefaultIsWhiteAndOpaque) {
    const Gradient gradient;
    for (float t : {-1.0f, 0.0f, 0.4f, 1.0f, 2.0f}) {
        ExpectColorNear(gradient.Evaluate(t), Color::white());
    }
}

TEST(Gradient, BlendsColourAndAlphaFromTheirOwnKeys) {
    // The colour keys' own alpha (0 here) must not leak into the result.
    const Gradient gradient({{Color(1, 0, 0, 0), 0.0f}, {Color(0, 0, 1, 0), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // The alpha keys end at 0.5, so the two sets run at different speeds. At 0.25 the colour is a
    // quarter of the way to blue while alpha is already halfway down; from 0.5 on alpha holds at 0
    // and the colour goes on.
    const struct {
        float time;
        Color expected;
    } cases[] = {
        {0.0f, {1, 0, 0, 1}},       {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}}, {0.75f, {0.25f, 0, 0.75f, 0}},
        {1.0f, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColorNear(gradient.Evaluate(c.time), c.expected);
    }
}

TEST(Gradient, HoldsEndKeysAndPicksTheRightSegment) {
    const Gradient gradient({{Color(0, 0, 0), 0.2f}, {Color(1, 1, 1), 0.4f}, {Color(1, 0, 0), 0.8f}}, {{0.5f, 0.3f}});
    ExpectColorNear(gradient.Evaluate(0.0f), {0, 0, 0, 0.5f});
    // 0.3 is midway between the keys at 0.2 and 0.4, and 0.6 midway between those at 0.4 and 0.8.
    // A single alpha key applies at every time.
    ExpectColorNear(gradient.Evaluate(0.3f), {0.5f, 0.5f, 0.5f, 0.5f});
    ExpectColorNear(gradient.Evaluate(0.6f), {1, 0.5f, 0.5f, 0.5f});
    ExpectColorNear(gradient.Evaluate(1.0f), {1, 0, 0, 0.5f});
}

TEST(Gradient, KeyOrderDoesNotMatter) {
    const Gradient sorted({{Color(0, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}, {Color(1, 1, 1), 1.0f}},
                          {{0.0f, 0.0f}, {1.0f, 1.0f}});
    const Gradient shuffled({{Color(1, 1, 1), 1.0f}, {Color(0, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}},
                            {{1.0f, 1.0f}, {0.0f, 0.0f}});
    // The times fall in the first segment, on the middle key and in the second segment.
    for (float t : {0.1f, 0.5f, 0.7f}) {
        ExpectColorNear(shuffled.Evaluate(t), sorted.Evaluate(t));
    }
}

TEST(Gradient, KeysCanBeReadAndReplaced) {
    Gradient gradient;
    gradient.SetKeys({{Color(0, 1, 0), 0.0f}, {Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {0.2f, 1.0f}});
    ASSERT_EQ(gradient.colorKeys.size(), 2u);
    EXPECT_EQ(gradient.colorKeys[1].color, Color(0, 0, 1));
    EXPECT_EQ(gradient.alphaKeys[1].alpha, 0.2f);
    // Alpha at the midpoint is (1 + 0.2) / 2 = 0.6.
    ExpectColorNear(gradient.Evaluate(0.5f), {0, 0.5f, 0.5f, 0.6f});

    // The key lists may be emptied directly; Evaluate then falls back to opaque white.
    gradient.alphaKeys.clear();
    gradient.colorKeys.clear();
    ExpectColorNear(gradient.Evaluate(0.5f), Color::white());

    // Unlike the colour keys above, TwoColors takes alpha from its colours too: 0 to 1 gives 0.5
    // halfway.
    ExpectColorNear(Gradient::TwoColors(Color::clear(), Color::red()).Evaluate(0.5f), {0.5f, 0, 0, 0.5f});
}

}  // namespace
}  // namespace hunt
