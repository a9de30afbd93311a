/*
 * Turns a label's string into styled runs, then into measured lines that fit a width. Runs caches
 * the parsed text, and Lines feeds those runs to a LineBreaker, which decodes them glyph by glyph
 * and adds up advances. The preferred sizes are read off the resulting lines, which are laid out
 * afresh on each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace hunt {

Vector2 AlignmentFactors(TextAnchor anchor) {
    // Relies on the declaration order of TextAnchor: MiddleRight is 5, so column 2 and row 1 give
    // {1, 0.5}.
    const int i = static_cast<int>(anchor);
    const int column = i % 3;
    const int row = i / 3;  // anchors run left to right, then top to bottom
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

// Needs `i` below the string's size. Every path moves `i` forward by at least one byte, so loops
// that decode until the end finish even on malformed text.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The sequence is cut off by the end of the string, so the remaining bytes together read as
    // one U+FFFD.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
            // own: C3 41 gives U+FFFD and then 'A'.
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Cached runs stay valid after this because they hold text and styles but no widths.
void Text::SetGlyphAdvance(GlyphAdvance advance) { glyphAdvance_ = std::move(advance); }

float Text::Advance(char32_t glyph, float size, bool bold) {
    if (glyphAdvance_) return glyphAdvance_(glyph, size, bold);
    return size * (bold ? 0.55f : 0.5f);
}

float Text::MeasureWidth(std::string_view utf8, const TextStyle& style) {
    float width = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) width += Advance(NextCodePoint(utf8, i), style.fontSize, style.bold);
    return width;
}

TextStyle Text::BaseStyle() const {
    TextStyle style;
    style.color = color;
    style.fontSize = fontSize;
    style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    return style;
}

const std::vector<TextRun>& Text::Runs() const {
    const TextStyle base = BaseStyle();
    // The inputs are public fields that can change without a call, so they are compared with the
    // copies from the last parse. The returned reference points into the cache, and a later call
    // may replace its contents.
    if (!cacheValid_ || cachedText_ != text || !(cachedStyle_ == base) || cachedRich_ != richText) {
        if (richText) {
            runs_ = ParseRichText(text, base);
        } else {
            runs_.clear();
            if (!text.empty()) runs_.push_back({text, base});
        }
        cachedText_ = text;
        cachedStyle_ = base;
        cachedRich_ = richText;
        cacheValid_ = true;
    }
    return runs_;
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

namespace {

/// Builds lines piece by piece, remembering the last space so a line that grows too wide can be
/// broken there and the word carried to the next line.
class LineBreaker {
public:
    LineBreaker(float maxWidth, float baseSize, float spacing)
        : maxWidth_(maxWidth), baseSize_(baseSize), spacing_(spacing) {}

    void Add(const TextRun& run) {
        const std::string_view s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t start = i;
            const char32_t cp = NextCodePoint(s, i);
            if (cp == U'\n') {
                EndLine();
                continue;
            }
            const float advance = Text::Advance(cp, run.style.fontSize, run.style.bold);
            // With a limit of 100 and advances of 10, "hello worl" fills the line exactly; the 'd'
            // would make 110, so "worl" is carried down and the 'd' joins it. Spaces may run past
            // the edge, and a glyph wider than the whole limit still gets a place on an empty
            // line.
            if (maxWidth_ > 0.0f && cp != U' ' && width_ + advance > maxWidth_ && width_ > 0.0f) Break();
            Append(run.style, s.substr(start, i - start), advance, cp == U' ');
        }
    }

    std::vector<TextLine> Finish() {
        // The last line has no '\n' to close it. Empty text therefore gives one empty line, and
        // "a\n" gives two lines.
        EndLine();
        return std::move(lines_);
    }

private:
    struct Piece {
        TextStyle style;
        std::string text;
        float width = 0.0f;
    };

    void Append(const TextStyle& style, std::string_view bytes, float advance, bool space) {
        if (pieces_.empty() || !(pieces_.back().style == style)) pieces_.push_back({style, {}, 0.0f});
        Piece& piece = pieces_.back();
        if (space) {
            lastSpacePiece_ = static_cast<int>(pieces_.size()) - 1;
            // Taken before the append, so it is the offset of the space itself within its piece.
            lastSpaceByte_ = piece.text.size();
        }
        piece.text.append(bytes);
        piece.width += advance;
        width_ += advance;
    }

    /// Ends the line at the last space (dropping it), or before this glyph when the line has none.
    void Break() {
        std::vector<Piece> carried;
        if (lastSpacePiece_ >= 0) {
            auto at = static_cast<std::size_t>(lastSpacePiece_);
            Piece& split = pieces_[at];
            // A space is one byte in UTF-8, so adding 1 skips exactly that space.
            std::string rest = split.text.substr(lastSpaceByte_ + 1);
            split.text.resize(lastSpaceByte_);
            if (!rest.empty()) carried.push_back({split.style, std::move(rest), 0.0f});
            for (std::size_t k = at + 1; k < pieces_.size(); ++k) carried.push_back(std::move(pieces_[k]));
            pieces_.resize(at + 1);
        }
        // Resets the running width and the space position. The carried text follows the last space
        // and holds none itself, so only the width has to be built up again.
        EndLine();
        for (Piece& piece : carried) {
            piece.width = Text::MeasureWidth(piece.text, piece.style);
            width_ += piece.width;
            pieces_.push_back(std::move(piece));
        }
    }

    void EndLine() {
        TextLine line;
        float tallest = 0.0f;
        for (Piece& piece : pieces_) {
            // Measured again because Break may have shortened the piece, and done before its text
            // is moved out below.
            piece.width = Text::MeasureWidth(piece.text, piece.style);
            tallest = std::max(tallest, piece.style.fontSize);
            line.width += piece.width;
            if (!piece.text.empty()) line.runs.push_back({std::move(piece.text), piece.style});
        }
        // A line without pieces takes the label's own size: 36 with spacing 1 gives 43.2.
        line.height = (tallest > 0.0f ? tallest : baseSize_) * Text::kLineHeight * spacing_;
        lines_.push_back(std::move(line));
        pieces_.clear();
        width_ = 0.0f;
        lastSpacePiece_ = -1;
        lastSpaceByte_ = 0;
    }

    float maxWidth_;
    float baseSize_;
    float spacing_;
    std::vector<TextLine> lines_;
    std::vector<Piece> pieces_;
    float width_ = 0.0f;
    // -1 while the current line has no space to break at.
    int lastSpacePiece_ = -1;
    std::size_t lastSpaceByte_ = 0;
};

}  // namespace

std::vector<TextLine> Text::Lines(float maxWidth) const {
    LineBreaker breaker(maxWidth, fontSize, lineSpacing);
    for (const TextRun& run : Runs()) breaker.Add(run);
    return breaker.Finish();
}

std::vector<TextLine> Text::Lines() const {
    const auto* rt = RectTransform::Of(&transform());
    // A width of 0 turns wrapping off, leaving only the breaks at '\n'.
    return Lines(wrap && rt != nullptr ? rt->rect().width : 0.0f);
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    // Ignores the rect, so the answer does not depend on the width a layout has already given the
    // label.
    for (const TextLine& line : Lines(0.0f)) widest = std::max(widest, line.width);
    return widest;
}

float Text::preferredHeight() const {
    float height = 0.0f;
    // Depends on the rect's current width when wrapping, so a layout must set the width before
    // asking for the height.
    for (const TextLine& line : Lines()) height += line.height;
    return height;
}

}  // namespace hunt
