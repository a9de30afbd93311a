// A text label: a string in a colour, size and alignment, with the small rich-text markup of
// RichText.h (`<size=40>`, `<color=#FFD700>`, `</color>`, `<b>`) drawn as styles, never printed.
//
// Measuring: widths come from one glyph-advance function shared by every label. The renderer sets
// it from its font when it starts so layout and drawing agree; headless runs use a fixed advance
// of 0.5 x font size per character (0.55 when bold), which keeps tests independent of fonts.
// Lines() breaks the runs into lines (at '\n', and at spaces when `wrap` is on and a line would
// pass the rect's width) and is what the renderer draws, line by line, placed by `alignment`.
//
// Lifecycle: an ordinary component on a widget object. Parsing is cached and redone only when
// the text or its base style changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace hunt {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 top, 0.5 middle, 1 bottom) share of
/// the free space that goes before the content.
Vector2 AlignmentFactors(TextAnchor anchor);

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// One laid-out line: its runs, its width and its height (canvas units).
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
};

class Text : public Graphic {
public:
    /// Advance of one code point at a font size (canvas units).
    using GlyphAdvance = std::function<float(char32_t glyph, float fontSize, bool bold)>;
    /// Line height as a multiple of the largest font size on the line.
    static constexpr float kLineHeight = 1.2f;

    std::string text;
    float fontSize = 36.0f;  ///< canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;          ///< break lines at spaces to fit the rect's width
    float lineSpacing = 1.0f;  ///< multiplies the line height

    /// Styled runs of the whole text, tags removed (colours are the label's, not faded by groups).
    const std::vector<TextRun>& Runs() const;
    /// The text as it reads on screen: no tags.
    std::string PlainText() const;
    /// Lines broken to fit `maxWidth` (<= 0: break only at '\n').
    std::vector<TextLine> Lines(float maxWidth) const;
    /// Lines for the label's own rect (its width when `wrap` is on).
    std::vector<TextLine> Lines() const;

    /// Width of the longest line without wrapping, and height of all lines as laid out in the rect.
    float preferredWidth() const override;
    float preferredHeight() const override;

    /// Width of a string in one style with the current glyph advance.
    static float MeasureWidth(std::string_view utf8, const TextStyle& style);
    /// Sets the shared glyph advance; an empty function restores the headless default.
    static void SetGlyphAdvance(GlyphAdvance advance);
    static float Advance(char32_t glyph, float size, bool bold);

    const char* TypeName() const override { return "Text"; }

private:
    TextStyle BaseStyle() const;

    static inline GlyphAdvance glyphAdvance_;

    mutable std::vector<TextRun> runs_;
    mutable std::string cachedText_;
    mutable TextStyle cachedStyle_;
    mutable bool cachedRich_ = true;
    mutable bool cacheValid_ = false;
};

/// Decodes one UTF-8 code point at `i` and moves `i` past it (bad bytes read as U+FFFD).
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);

}  // namespace hunt
