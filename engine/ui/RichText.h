// The small rich-text markup of interface labels, parsed into styled runs so the renderer draws
// the styles and the tags never show:
//
//   <b>...</b>  <i>...</i>  <size=40>...</size>  <color=#RRGGBB>...</color>
//   <color=#RRGGBBAA>  <color=#RGB>  <color=red>  (named colours: see ParseColorName)
//
// Tags nest; a closing tag ends the innermost open tag of its kind, and tags left open run to the
// end. Anything that is not a well-formed known tag (`a < b`, `<size=big>`, a `</color>` with no
// open colour) is ordinary text, so content can never make text vanish.
// A tag colour keeps the base colour's alpha factor, so fading a label fades its coloured words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace hunt {

struct TextStyle {
    Color color = Color::white();
    float fontSize = 36.0f;  ///< canvas units
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style, tags removed (may contain '\n').
struct TextRun {
    std::string text;
    TextStyle style;
};

/// Runs of `text` starting from `base`; adjacent runs of the same style are merged.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
/// The text with the tags taken out.
std::string StripRichText(std::string_view text);
/// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name; nothing for anything else.
std::optional<Color> ParseHtmlColor(std::string_view value);
/// aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey/gray, lightblue, lime, magenta,
/// maroon, navy, olive, orange, purple, red, silver, teal, white, yellow (case-insensitive).
std::optional<Color> ParseColorName(std::string_view name);

}  // namespace hunt
