/*
 * Parses label markup into styled runs in a single pass from left to right. ParseRichText finds
 * candidate tags, ReadTag decides whether one is well formed, and RunBuilder holds the open styles
 * and collects the output. Text is passed on in slices, each flushed before the tag after it
 * changes the style, and a rejected tag simply stays inside its slice. The colour parsers are also
 * usable alone, and StripRichText reuses the whole parser so that it removes exactly the tags that
 * would take effect.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace hunt {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// non-ASCII text become where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, size);
    // The whole value must be used up, so "40px" and an empty value are refused. Writing the test
    // as !(size > 0) also turns away NaN, which a size <= 0 test would let through.
    if (ec != std::errc() || ptr != end || !(size > 0.0f)) return std::nullopt;
    return size;
}

enum class TagKind { Bold, Italic, Size, Color };

// `size` and `color` carry meaning only on an opening tag of the matching kind.
struct Tag {
    TagKind kind;
    bool closing = false;
    float size = 0.0f;
    Color color;
};

/// The tag spelled by `body` (the text between '<' and '>'), if it is one we know.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag{TagKind::Bold};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const auto eq = body.find('=');
    // Without an '=' the search gives npos and substr takes the whole body. Spaces are not
    // trimmed, so "<b >" does not match and stays text.
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    const bool hasValue = eq != std::string_view::npos;
    if (name == "b" || name == "i") {
        if (hasValue) return std::nullopt;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        // A closing tag must be bare: "</size=40>" is treated as text.
        if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        auto size = ParseSize(value);
        if (!size) return std::nullopt;
        tag.size = *size;
        return tag;
    }
    if (name == "color" || name == "colour") {
        tag.kind = TagKind::Color;
        if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        std::string_view v = value;
        // Strips one pair of matching quotes. The length check keeps a lone quote character from
        // counting as both ends of a pair.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            v = v.substr(1, v.size() - 2);
        }
        auto color = ParseHtmlColor(v);
        if (!color) return std::nullopt;
        tag.color = *color;
        return tag;
    }
    return std::nullopt;
}

// Tracks open tags by kind: depth counters for bold and italic, stacks for size and colour.
// Because the kinds are independent, overlapping tags such as <b><i></b></i> close correctly.
class RunBuilder {
public:
    explicit RunBuilder(const TextStyle& base) : base_(base) {}

    void Text(std::string_view s) {
        if (s.empty()) return;
        const TextStyle style = Current();
        // Merging here means tags that change nothing leave no split: "a<b></b>c" comes out as the
        // single run "ac".
        if (!runs_.empty() && runs_.back().style == style) {
            runs_.back().text.append(s);
        } else {
            runs_.push_back({std::string(s), style});
        }
    }

    /// Applies the tag; false when it closes something that is not open (then it is text).
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::Bold:
                return Count(bold_, tag.closing);
            case TagKind::Italic:
                return Count(italic_, tag.closing);
            case TagKind::Size:
                if (!tag.closing) {
                    sizes_.push_back(tag.size);
                    return true;
                }
                if (sizes_.empty()) return false;
                sizes_.pop_back();
                return true;
            case TagKind::Color:
                if (!tag.closing) {
                    colors_.push_back(tag.color);
                    return true;
                }
                if (colors_.empty()) return false;
                colors_.pop_back();
                return true;
        }
        return false;
    }

    // Moves the runs out, so call it once, after the last Text.
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    // Bold and italic carry no value, so a depth is enough: after <b><b></b> the text is still
    // bold. The depth never goes below zero.
    static bool Count(int& depth, bool closing) {
        if (!closing) {
            ++depth;
            return true;
        }
        if (depth == 0) return false;
        --depth;
        return true;
    }

    TextStyle Current() const {
        TextStyle s = base_;
        if (!colors_.empty()) {
            s.color = colors_.back();
            // The stack keeps colours as written and the base alpha is applied once, here, so
            // nested colours do not multiply each other's alpha. A tag alpha of 0.5 over a base
            // alpha of 0.5 gives 0.25.
            s.color.a *= base_.color.a;
        }
        if (!sizes_.empty()) s.fontSize = sizes_.back();
        // Tags can only add to the base style: a label that is bold to begin with stays bold after
        // </b>.
        s.bold = base_.bold || bold_ > 0;
        s.italic = base_.italic || italic_ > 0;
        return s;
    }

    TextStyle base_;
    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::optional<Color> ParseColorName(std::string_view name) {
    struct Named {
        const char* name;
        unsigned int rgb;
    };
    static constexpr Named kNames[] = {
        {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
        {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
    };
    const std::string lower = Lower(name);
    for (const Named& n : kNames) {
        if (lower == n.name) return Color::FromHex(n.rgb);
    }
    return std::nullopt;
}

std::optional<Color> ParseHtmlColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') return ParseColorName(value);
    const std::string_view digits = value.substr(1);
    // Alpha starts at 255, so the three- and six-digit forms come out opaque.
    std::uint32_t channels[4] = {0, 0, 0, 255};
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Counts channels, not digits: 3 or 4 in both forms, since the long form spends two digits on
    // each.
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 doubles the digit, as F becomes FF: "#F80" gives 255, 136, 0.
            channels[i] = static_cast<std::uint32_t>(d * 17);
        } else {
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i] = static_cast<std::uint32_t>(hi * 16 + lo);
        }
    }
    return Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    RunBuilder builder(base);
    // Start of the text not yet handed to the builder. Everything from here up to `i` is ordinary
    // text in the current style.
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;  // no tag can start here or later
        // A '<' inside the candidate means this one is literal; retry from the inner one.
        const std::size_t inner = text.find('<', i + 1);
        if (inner != std::string_view::npos && inner < close) {
            // In "a < b<i>x" the first '<' is at 2 and the next at 5, before the '>' at 7, so
            // scanning resumes at 5 and finds <i>. The skipped characters stay in the pending
            // slice.
            i = inner;
            continue;
        }
        const auto tag = ReadTag(text.substr(i + 1, close - i - 1));
        if (!tag) {
            // plainStart stays put, so the rejected tag, brackets included, goes out with the
            // surrounding text. Jumping past the '>' misses nothing, as no other '<' lies between.
            i = close + 1;
            continue;
        }
        // Text before the tag is in the style that was open before it.
        builder.Text(text.substr(plainStart, i - plainStart));
        if (builder.Apply(*tag)) {
            plainStart = close + 1;
        } else {
            // The text before this tag has already been flushed, so restarting at its '<' emits
            // the tag once, at the head of the next slice.
            plainStart = i;  // unmatched closing tag: keep it as text
        }
        i = close + 1;
    }
    // Emits what is left, including an unfinished "<..." that ended the loop. When the text ends
    // in a tag the slice is empty and Text ignores it.
    builder.Text(text.substr(plainStart));
    return builder.Take();
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The base style given here does not matter, because only the text of each run is kept.
    for (const TextRun& run : ParseRichText(text, TextStyle{})) out += run.text;
    return out;
}

}  // namespace hunt
