/*
 * These tests cover the way from markup to measured lines: stripping tags, splitting text into
 * styled runs, reading colours, and then measuring and wrapping a label. The first group calls the
 * parser alone and needs no scene. The label tests build a widget and rely on the fixture's
 * headless advance, half the font size per character, so widths can be counted by hand. That
 * advance is shared by all labels, and the fixture's set-up restores it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

#include "UiFixture.h"

namespace hunt {
namespace {

// Markup as written and the text that should be left of it.
struct StripCase {
    const char* markup;
    const char* plain;
};

class RichTextStrip : public ::testing::TestWithParam<StripCase> {};

// Only tags the parser accepts disappear; whatever it can't read must come out character for
// character.
TEST_P(RichTextStrip, TagsNeverReachTheScreen) {
    const StripCase& c = GetParam();
    EXPECT_EQ(StripRichText(c.markup), c.plain);
}

// The rows fall into two kinds. Known tags with a readable value vanish, even when never closed.
// Unknown names, bad or empty values, a closing tag with nothing open and a tag without its end
// bracket stay as plain text, together with the closing tags that belong to them.
const StripCase kStripCases[] = {
    {"plain", "plain"},
    {"<size=40>Hi</size>", "Hi"},
    {"<color=#FF0000>red</color> dot", "red dot"},
    {"<color=#ff000080>faded</color>", "faded"},
    {"<color=red>named</color>", "named"},
    {"<color=\"#FFD700\">quoted</color>", "quoted"},
    {"<b>bold</b> and <i>it</i>", "bold and it"},
    {"<size=30><color=#00FF00>+</color>5</size>", "+5"},
    {"<color=#FFF>short</color>", "short"},
    {"open <b>never closed", "open never closed"},
    {"<size=40>a<size=20>b</size>c</size>", "abc"},
    {"a < b > c", "a < b > c"},
    {"<foo>unknown</foo>", "<foo>unknown</foo>"},
    {"<size=big>x</size>", "<size=big>x</size>"},
    {"<size=>x", "<size=>x"},
    {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
    {"</color>stray", "</color>stray"},
    {"<<b>x</b>", "<x"},
    {"5 <size=40", "5 <size=40"},
    {"", ""},
    {"line\n<b>two</b>", "line\ntwo"},
};

INSTANTIATE_TEST_SUITE_P(Ui, RichTextStrip, ::testing::ValuesIn(kStripCases));

TEST(RichTextTest, RunsCarryTheStyles) {
    TextStyle base;
    // The half alpha lets the test tell a replaced colour from a replaced fade: a six digit tag
    // colour changes red, green and blue only.
    base.color = Color(1, 1, 1, 0.5f);
    base.fontSize = 30.0f;
    const auto runs = ParseRichText("a<color=#FF0000>b<size=60>c</size></color><b>d</b>", base);
    // One run per change of style. The two closing tags side by side must not leave an empty run
    // between c and d.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].style, base);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].style.color, Color(1, 0, 0, 0.5f)) << "a tag colour keeps the label's fade";
    EXPECT_EQ(runs[2].style.fontSize, 60.0f);
    EXPECT_EQ(runs[2].style.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].style.bold);
    EXPECT_EQ(runs[3].style.color, base.color) << "the colour ended with its tag";
}

TEST(RichTextTest, HtmlColours) {
    EXPECT_EQ(ParseHtmlColor("#FF8000"), Color::FromHex(0xFF8000));
    // Eight digits carry alpha in the last pair: hex 80 is 128 of 255. In the short form below
    // each digit is doubled, so F80 reads as FF8800.
    EXPECT_EQ(ParseHtmlColor("#FF800080")->a, 128.0f / 255.0f);
    EXPECT_EQ(ParseHtmlColor("#F80"), Color::FromHex(0xFF8800));
    EXPECT_EQ(ParseHtmlColor("YELLOW"), Color::FromHex(0xFFFF00));
    // Unreadable input gives an empty result rather than some default colour, so callers can tell
    // failure from black.
    EXPECT_FALSE(ParseHtmlColor("#12345"));
    EXPECT_FALSE(ParseHtmlColor("sunset"));
    EXPECT_FALSE(ParseHtmlColor(""));
}

using TextTest = test::UiFixture;

TEST_F(TextTest, LabelMeasuresItsPlainTextWithTheRenderersAdvance) {
    Text& label = Widget("Label", {540, 960}, {1000, 100}).AddComponent<Text>();
    label.fontSize = 20.0f;
    // The tags must not count towards the width: 8 characters at 10 each make 80.
    label.text = "<color=#FFD700>12</color> coins";
    EXPECT_EQ(label.PlainText(), "12 coins");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 8 * 10.0f) << "headless: half the size per character";
    // Spaces now cost nothing and other glyphs the full size, so 7 * 20 = 140. The label must
    // measure again although its own fields did not change.
    Text::SetGlyphAdvance([](char32_t glyph, float size, bool) { return glyph == U' ' ? 0.0f : size; });
    EXPECT_FLOAT_EQ(label.preferredWidth(), 7 * 20.0f);
    label.text = "changed";
    EXPECT_EQ(label.PlainText(), "changed") << "the parse follows the text";
    // With rich text off the same kind of markup is ordinary text.
    label.richText = false;
    label.text = "<b>as is</b>";
    EXPECT_EQ(label.PlainText(), "<b>as is</b>");
}

TEST_F(TextTest, LinesWrapAtSpacesToFitTheRect) {
    Text& label = Widget("Caption", {540, 960}, {100, 300}).AddComponent<Text>();
    label.fontSize = 20.0f;  // 10 per character: 10 characters per line
    // "attack force" needs 12 characters and "force grows" 11, both over the limit of 10, so each
    // word gets a line. The newline forces the last break.
    label.text = "attack <b>force</b> grows\nfast";
    const auto lines = label.Lines();
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        // Joins the runs of a line, since a line may hold several styles.
        std::string s;
        for (const TextRun& run : line.runs) s += run.text;
        texts.push_back(s);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"attack", "force", "grows", "fast"}));
    EXPECT_TRUE(lines[1].runs.at(0).style.bold) << "a run keeps its style across the break";
    for (const TextLine& line : lines) EXPECT_LE(line.width, 100.0f + 1.0f);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 4 * 20.0f * Text::kLineHeight);

    // Fifteen characters without a space split into 10 and 5. With wrapping off only a newline
    // could break them, and there is none.
    label.text = "abcdefghijklmno";
    EXPECT_EQ(label.Lines().size(), 2u) << "a word longer than the line breaks where it must";
    label.wrap = false;
    EXPECT_EQ(label.Lines().size(), 1u);
}

// The vertical factor counts from the top, 0 for upper and 1 for lower, opposite to the upward y
// of the rects.
TEST_F(TextTest, AlignmentFactors) {
    EXPECT_EQ(AlignmentFactors(TextAnchor::UpperLeft), Vector2(0.0f, 0.0f));
    EXPECT_EQ(AlignmentFactors(TextAnchor::MiddleCenter), Vector2(0.5f, 0.5f));
    EXPECT_EQ(AlignmentFactors(TextAnchor::LowerRight), Vector2(1.0f, 1.0f));
}

}  // namespace
}  // namespace hunt
