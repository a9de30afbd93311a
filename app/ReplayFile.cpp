/*
 * Turns a recorded run into line-based text and back, so that the input, frame times and screen
 * sizes of each frame can be played again. Writing goes through HeaderText, AppendFrameText and
 * EndText, which ToText joins into a whole file and Save puts on disk. Reading goes from Load to
 * Parse, which pulls lines from a Reader, takes the header keys in fixed order and then collects
 * frame lines with the feeds that belong to them. Writer and reader share one grammar, so a change
 * to a tag, the key order or a limit must be made on both sides. The frame lists stay in rising
 * frame order, which both ToText and FrameSeconds rely on.
 */
#include "app/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Assert.h"

namespace hunt {

namespace {

// Parse compares the whole first line with this, number included, so a file that opens with any
// other text is refused.
constexpr std::string_view kMagic = "hunt-replay 2";

// Without a precision, to_chars gives the shortest text that from_chars reads back to the same
// float, whatever the locale: 0.1f becomes "0.1". Replayed positions and frame times therefore
// equal the recorded ones bit for bit.
std::string FloatText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, ec == std::errc() ? end : text);
}

// Accepts the text only if the number fills it to the end, so "12x", " 12" and "+12" fail, as does
// a value too large for T. On failure out may already be changed ("12x" leaves 12 in it), so
// callers must look at the result first.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Wants exactly the 16 digits HexOf writes. A shorter value is refused instead of being read as a
// smaller number, and so is a "0x" prefix.
bool ParseHex(std::string_view text, std::uint64_t& out) {
    if (text.size() != 16) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan". Refusing them here keeps the range checks of the callers
// sound, since a comparison such as NaN > limit is false and would let it through.
bool ParseFloat(std::string_view text, float& out) { return ParseNumber(text, out) && std::isfinite(out); }

// Splits at spaces and treats a run of them as one, so a line of blanks gives an empty list. The
// words are views into the line and last only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Walks the text line by line; every error carries the line it was found on.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Returns false at the end of the text and leaves line as it was. A final newline does not
    // produce an extra empty line: "a\nb\n" gives two lines, while "a\nb" also gives two but marks
    // the second as unterminated.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        line = text_.substr(pos_, stop - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        unterminated_ = end == std::string_view::npos;
        ++number_;
        return true;
    }

    std::string Error(const std::string& what) const {
        // Every line the game writes ends in a newline: one that does not is where the file was cut.
        return "line " + std::to_string(number_) + ": " + what +
               (unterminated_ ? " (the file ends inside this line: cut short?)" : "");
    }
    int number() const { return number_; }
    /// The line last read had no newline: the file ends inside it.
    bool unterminated() const { return unterminated_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
    bool unterminated_ = false;
};

std::string Quoted(std::string_view line) {
    constexpr std::size_t kShown = 60;
    std::string shown;
    for (char c : line.substr(0, kShown)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    return "'" + shown + (line.size() > kShown ? "...'" : "'");
}

bool ParsePressed(std::string_view text, bool& out) {
    if (text != "0" && text != "1") return false;
    out = text == "1";
    return true;
}

// One feed line (after its frame line). Empty result: it was read into `feed`.
std::string ParseFeed(const std::vector<std::string_view>& w, InputFeed& feed) {
    // The word list must not be empty; Parse refuses blank lines before it calls this. The frame
    // number is not set here either, as only Parse knows which frame line came last.
    const std::string_view tag = w[0];
    // Gives an empty string when the word count fits and the error text otherwise. Each branch
    // calls it before it indexes into w.
    auto count = [&](std::size_t n, const char* form) -> std::string {
        return w.size() == n ? std::string() : std::string("expected '") + form + "'";
    };
    if (tag == "r") {
        if (auto e = count(1, "r"); !e.empty()) return e;
        feed.kind = InputFeed::Kind::ReleaseAll;
        return {};
    }
    if (tag == "p") {
        if (auto e = count(5, "p ID X Y 0|1"); !e.empty()) return e;
        feed.kind = InputFeed::Kind::Pointer;
        if (!ParseNumber(w[1], feed.code) || feed.code < 0 || feed.code > ReplayFile::kMaxPointerId) {
            return "pointer id must be 0.." + std::to_string(ReplayFile::kMaxPointerId);
        }
        // The limit is checked on the absolute value, so positions may be negative, down to minus
        // the limit. Both coordinates are already known to be finite at this point.
        if (!ParseFloat(w[2], feed.position.x) || !ParseFloat(w[3], feed.position.y) ||
            std::abs(feed.position.x) > ReplayFile::kMaxPointerPixels ||
            std::abs(feed.position.y) > ReplayFile::kMaxPointerPixels) {
            return "pointer position must be two numbers of window pixels";
        }
        if (!ParsePressed(w[4], feed.pressed)) return "pointer state must be 0 or 1";
        return {};
    }
    if (tag == "k" || tag == "b") {
        const bool key = tag == "k";
        if (auto e = count(3, key ? "k KEY 0|1" : "b BUTTON 0|1"); !e.empty()) return e;
        feed.kind = key ? InputFeed::Kind::Key : InputFeed::Kind::Button;
        // Key codes start at 1 and button codes at 0, so "k 0 1" is refused while "b 0 1" is read.
        // The upper end follows the enum's Count and moves when entries are added.
        const int first = key ? 1 : 0;
        const int last = key ? static_cast<int>(Key::Count) - 1 : static_cast<int>(GamepadButton::Count) - 1;
        if (!ParseNumber(w[1], feed.code) || feed.code < first || feed.code > last) {
            return std::string(key ? "key" : "button") + " must be " + std::to_string(first) + ".." +
                   std::to_string(last);
        }
        if (!ParsePressed(w[2], feed.pressed)) return std::string(key ? "key" : "button") + " state must be 0 or 1";
        return {};
    }
    if (tag == "a") {
        if (auto e = count(3, "a AXIS VALUE"); !e.empty()) return e;
        feed.kind = InputFeed::Kind::Axis;
        const int last = static_cast<int>(GamepadAxis::Count) - 1;
        if (!ParseNumber(w[1], feed.code) || feed.code < 0 || feed.code > last) {
            return "axis must be 0.." + std::to_string(last);
        }
        if (!ParseFloat(w[2], feed.value) || feed.value < -1.0f || feed.value > 1.0f) {
            return "axis value must be a number from -1 to 1";
        }
        return {};
    }
    return "unknown line " + Quoted(w[0]) + " (expected f, p, k, b, a, r, s or end)";
}

}  // namespace

// The hash argument is the state to go on from: hashing "ab" gives the same result as hashing "a"
// and passing that on as the start for "b". Bytes are taken as unsigned, since a negative char
// would be sign-extended and change the upper bits.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Pads with zeros to a fixed 16 digits, which ParseHex insists on: 255 becomes "00000000000000ff".
// The buffer holds those digits and the closing null.
std::string HexOf(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

float ReplayFile::FrameSeconds(std::int64_t frame) const {
    // Frame times are few or one per frame; either way in rising order.
    auto it = std::lower_bound(frameTimes.begin(), frameTimes.end(), frame,
                               [](const ReplayFrameTime& t, std::int64_t f) { return t.frame < f; });
    // lower_bound finds the first entry at or after the frame, which need not be the frame itself.
    // With times stored for frames 3 and 7, asking for 5 lands on 7, does not match and gives the
    // common step.
    return it != frameTimes.end() && it->frame == frame ? it->seconds : step;
}

// The lines must come in the order of the keys table in Parse, which accepts no other. Missing
// values get a word of their own, "none" for the record hash and "-" for the names, because Parse
// refuses an empty value there.
std::string ReplayFile::HeaderText() const {
    std::string out;
    out += kMagic;
    out += "\nversion " + version;
    out += "\ncontent " + HexOf(content);
    out += "\nseed " + std::to_string(seed);
    out += "\nstart-record " + (startRecord ? HexOf(*startRecord) : std::string("none"));
    out += "\nstart-world " + (startWorld.empty() ? std::string("-") : startWorld);
    out += "\nstart-at " + (startAt.empty() ? std::string("-") : startAt);
    out += "\nstep " + FloatText(step) + "\n";
    return out;
}

// Writes one frame: its "f" line, then the screen size if there is one, then the feeds in the
// order given. The "f" line has to come first, because the lines below carry no frame number and
// Parse gives them that of the last "f" line. Without seconds the frame is read back as lasting
// the common step.
void ReplayFile::AppendFrameText(std::string& out, std::int64_t frame, std::optional<float> seconds,
                                 const ReplayScreenSize* size, std::span<const InputFeed> feeds) {
    out += "f " + std::to_string(frame);
    if (seconds) out += " " + FloatText(*seconds);
    out += "\n";
    if (size != nullptr) out += "s " + std::to_string(size->width) + " " + std::to_string(size->height) + "\n";
    for (const InputFeed& feed : feeds) {
        HUNT_ASSERT(feed.frame == frame, "ReplayFile::AppendFrameText: give it the feeds of that frame only");
        switch (feed.kind) {
            case InputFeed::Kind::Pointer:
                out += "p " + std::to_string(feed.code) + " " + FloatText(feed.position.x) + " " +
                       FloatText(feed.position.y) + (feed.pressed ? " 1\n" : " 0\n");
                break;
            case InputFeed::Kind::Key:
            case InputFeed::Kind::Button:
                out += (feed.kind == InputFeed::Kind::Key ? "k " : "b ") + std::to_string(feed.code) +
                       (feed.pressed ? " 1\n" : " 0\n");
                break;
            case InputFeed::Kind::Axis:
                out += "a " + std::to_string(feed.code) + " " + FloatText(feed.value) + "\n";
                break;
            case InputFeed::Kind::ReleaseAll:
                out += "r\n";
                break;
        }
    }
}

std::string ReplayFile::EndText(std::int64_t frames) { return "end " + std::to_string(frames) + "\n"; }

// Merges three lists sorted by frame into one run of frame blocks. Each pass takes the lowest
// frame still waiting and uses up its entries: times for frame 1 and feeds for frames 1, 1 and 3
// give a block "f 1" with two feeds, then "f 3" with one. Frames with no entry get no line. A
// frame may have at most one time and one size, since a second would repeat its "f" line, which
// Parse refuses.
std::string ReplayFile::ToText() const {
    std::string out = HeaderText();
    out.reserve(out.size() + 16 + feeds.size() * 24 + frameTimes.size() * 20);
    std::size_t t = 0;
    std::size_t f = 0;
    std::size_t z = 0;
    while (t < frameTimes.size() || f < feeds.size() || z < screenSizes.size()) {
        // A list that is used up reports the highest possible frame, so it never wins the minimum
        // while another still has entries.
        const std::int64_t nextTime = t < frameTimes.size() ? frameTimes[t].frame : INT64_MAX;
        const std::int64_t nextFeed = f < feeds.size() ? feeds[f].frame : INT64_MAX;
        const std::int64_t nextSize = z < screenSizes.size() ? screenSizes[z].frame : INT64_MAX;
        const std::int64_t frame = std::min({nextTime, nextFeed, nextSize});
        // The cursor moves only when this list has an entry for the chosen frame, as the other
        // branch is not evaluated.
        const std::optional<float> seconds = nextTime == frame ? std::optional(frameTimes[t++].seconds) : std::nullopt;
        const ReplayScreenSize* size = nextSize == frame ? &screenSizes[z++] : nullptr;
        std::size_t last = f;
        while (last < feeds.size() && feeds[last].frame == frame) ++last;
        AppendFrameText(out, frame, seconds, size, std::span(feeds).subspan(f, last - f));
        f = last;
    }
    // The count is written separately because a run may go on after its last block; those frames
    // have no input but still have to be played.
    out += EndText(frames);
    return out;
}

// Gives back either a file or an error, and with a file also a note if the recording was cut
// short. Memory use is bounded by the size check before the first line is read.
ReplayFile::ReadResult ReplayFile::Parse(std::string_view text) {
    ReadResult result;
    if (text.size() > kMaxBytes) {
        result.error = "larger than " + std::to_string(kMaxBytes >> 20) + " MiB, more than any recorded run";
        return result;
    }
    Reader reader(text);
    std::string_view line;
    // A line with a control character is refused before it is looked at: text values are kept
    // as they are, and such bytes would not come back the way they went in.
    std::string badLine;
    auto fail = [&](const std::string& what) {
        result.error = reader.Error(what);
        return result;
    };
    // Only fetches and checks a line; a bad one still returns true, with the reason in badLine.
    // The caller decides when to report it, which lets the body loop drop a cut last line before
    // its damaged bytes count as an error. One carriage return at the end is removed, so files
    // with CRLF line ends can be read. Bytes from 0x80 up pass, so UTF-8 text is kept.
    auto next = [&]() -> bool {
        if (!reader.Next(line)) return false;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        for (const char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                badLine = c == '\r' ? "a carriage return inside the line" : "a control character in the line";
                return true;
            }
        }
        badLine.clear();
        return true;
    };

    if (!next() || line != kMagic) {
        result.error = "line 1: not a hunt replay (expected '" + std::string(kMagic) + "')";
        return result;
    }
    ReplayFile file;
    // The header: each key once, in this order, each followed by its value.
    const char* const keys[] = {"version", "content", "seed", "start-record", "start-world", "start-at", "step"};
    // Matches keys by index and is used only in error messages; a new key needs its entry at the
    // same place.
    const std::string_view forms[] = {"TEXT",
                                      "16 hex digits",
                                      "a whole number from 0 to 18446744073709551615",
                                      "16 hex digits or none",
                                      "a name or -",
                                      "a name or -",
                                      "seconds above 0, at most 1"};
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        const char* key = keys[k];
        // Running out of lines in the header is an error, not an early stop, since there is no
        // frame to play yet.
        if (!next()) {
            result.error = "the file ends after line " + std::to_string(reader.number()) + ", before '" + key + "'";
            return result;
        }
        if (line.size() > kMaxLineBytes) return fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        if (!badLine.empty()) return fail(badLine);
        const std::string_view name(key);
        // The key must be followed by a space, so "seeds 5" does not pass as "seed". The length is
        // tested before the character behind the key is read. An empty value gets through here,
        // which an empty version needs: it is written as "version " and read back as empty.
        if (line.substr(0, name.size()) != name || line.size() < name.size() + 1 || line[name.size()] != ' ') {
            return fail(std::string("expected '") + key + " ...', got " + Quoted(line));
        }
        const std::string_view value = line.substr(name.size() + 1);
        const std::string wrong = std::string(key) + " must be " + std::string(forms[k]) + ", got " + Quoted(value);
        if (name == "version") {
            file.version = std::string(value);
        } else if (name == "content") {
            if (!ParseHex(value, file.content)) return fail(wrong);
        } else if (name == "seed") {
            if (!ParseNumber(value, file.seed)) return fail(wrong);
        } else if (name == "start-record") {
            std::uint64_t hash = 0;
            if (value == "none") {
                file.startRecord.reset();
            } else if (ParseHex(value, hash)) {
                file.startRecord = hash;
            } else {
                return fail(wrong);
            }
        } else if (name == "start-world" || name == "start-at") {
            if (value.find(' ') != std::string_view::npos) return fail(wrong);
            (name == "start-world" ? file.startWorld : file.startAt) =
                value == "-" ? std::string() : std::string(value);
        } else if (name == "step") {
            // A zero or negative step is refused here, so FrameSeconds can fall back on it for
            // each frame without a time of its own.
            if (!ParseFloat(value, file.step) || !(file.step > 0.0f) || file.step > kMaxFrameSeconds)
                return fail(wrong);
        }
    }

    std::int64_t frame = 0;  // of the last frame line; feeds before any are refused
    int frameLine = 0;       // where that frame line is
    std::string dropped;     // what the note says of a cut last line
    while (next()) {
        // The writer ends every line it writes: one without its newline is where the file was
        // cut (a crash or a kill while writing), read as the end of the recording, not as an error.
        if (reader.unterminated()) {
            // Only the first letter is used, as the rest may be missing. Even a cut line that
            // looks complete is not trusted: "f 12" may be the start of "f 120". An "f" or "e"
            // shows that the writer had moved on, so the frame before it is whole.
            const std::string_view tag = line.substr(0, 1);
            const bool frameWhole = tag == "f" || tag == "e";
            if (!frameWhole && frame > 0) {
                // A cut line inside a frame: that frame's input is not all there, so it is not played.
                std::erase_if(file.feeds, [frame](const InputFeed& feed) { return feed.frame == frame; });
                std::erase_if(file.frameTimes, [frame](const ReplayFrameTime& t) { return t.frame == frame; });
                std::erase_if(file.screenSizes, [frame](const ReplayScreenSize& z) { return z.frame == frame; });
            }
            dropped = "; line " + std::to_string(reader.number()) + " is cut in the middle and dropped" +
                      (frameWhole || frame == 0 ? std::string() : " with the rest of frame " + std::to_string(frame));
            // Must come after the erasing above, which still compares with the old number. If the
            // cut is in a feed of frame 5, the entries of frame 5 go and the run ends at 4; if it
            // is in the next "f" line, frame 5 stays. With no frame line yet this gives -1, which
            // the check after the loop reports.
            if (!frameWhole) --frame;
            break;
        }
        if (line.size() > kMaxLineBytes) return fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        if (!badLine.empty()) return fail(badLine);
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) return fail("empty line");
        if (w[0] == "end") {
            // The count is the length of the whole run and may lie beyond the last frame line: "f
            // 10" followed by "end 120" plays frames 11 to 120 without input.
            if (w.size() != 2 || !ParseNumber(w[1], file.frames) || file.frames < 1 || file.frames > kMaxFrames) {
                return fail("expected 'end FRAMES' with a frame count from 1 to " + std::to_string(kMaxFrames) +
                            ", got " + Quoted(line));
            }
            if (file.frames < frame) {
                return fail("the run ends at frame " + std::to_string(file.frames) + ", before frame " +
                            std::to_string(frame) + " (line " + std::to_string(frameLine) + ")");
            }
            // Reading one more line also moves the reader on, so the error names the extra line
            // and not the "end" line.
            if (next()) return fail("text after 'end'");
            result.file = std::move(file);
            return result;
        }
        if (w[0] == "f") {
            std::int64_t number = 0;
            if ((w.size() != 2 && w.size() != 3) || !ParseNumber(w[1], number)) {
                return fail("expected 'f FRAME [SECONDS]', got " + Quoted(line));
            }
            // Numbers must rise strictly, though gaps are allowed, and as frame starts at 0 the
            // first can be 1 or more. This keeps the three lists sorted as they are appended to,
            // which the binary search in FrameSeconds and the merge in ToText need.
            if (number <= frame || number > kMaxFrames) {
                return fail("frame " + std::to_string(number) + " is out of order (after frame " +
                            std::to_string(frame) + "; frames go up to " + std::to_string(kMaxFrames) + ")");
            }
            frame = number;
            frameLine = reader.number();
            if (w.size() == 3) {
                float seconds = 0.0f;
                if (!ParseFloat(w[2], seconds) || !(seconds > 0.0f) || seconds > kMaxFrameSeconds) {
                    return fail("frame seconds must be above 0 and at most 1, got " + Quoted(w[2]));
                }
                // Stored only if the line names a time; a plain "f 8" leaves no entry and so lasts
                // one step.
                file.frameTimes.push_back({frame, seconds});
            }
            continue;
        }
        if (frame == 0) return fail("a feed before the first frame line: " + Quoted(line));
        if (w[0] == "s") {
            ReplayScreenSize size{frame};
            if (w.size() != 3) return fail("expected 's WIDTH HEIGHT'");
            if (!ParseNumber(w[1], size.width) || !ParseNumber(w[2], size.height) || size.width < 1 ||
                size.height < 1 || size.width > kMaxScreenPixels || size.height > kMaxScreenPixels) {
                return fail("screen size must be two whole numbers of pixels from 1 to " +
                            std::to_string(kMaxScreenPixels));
            }
            // Looking at the last entry is enough, because sizes are added in frame order. ToText
            // counts on there being one size per frame.
            if (!file.screenSizes.empty() && file.screenSizes.back().frame == frame) {
                return fail("a second screen size for frame " + std::to_string(frame));
            }
            file.screenSizes.push_back(size);
            continue;
        }
        InputFeed feed;
        if (const std::string error = ParseFeed(w, feed); !error.empty()) return fail(error);
        // The feed takes the number of the frame line above it, and feeds within a frame keep the
        // order of the file.
        feed.frame = frame;
        file.feeds.push_back(feed);
    }
    // No end line: the recorded run crashed or was killed. It plays to its last whole frame.
    // The frame line before a dropped cut one is whole, as is each frame the writer wrote in one go.
    if (frame < 1) {
        result.error = "the file ends after line " + std::to_string(reader.number()) +
                       " without 'end' and before its first whole frame (the recorded run stopped at once?)";
        return result;
    }
    // The length is taken from the last frame kept. After a dropped frame it is the number just
    // below, even if that frame had no line: with "f 3" and a cut in frame 5, the run has 4
    // frames.
    file.frames = frame;
    result.note = "the recording stops early, after frame " + std::to_string(frame) +
                  ": it has no end line (the recorded run crashed or was killed)" + dropped;
    result.file = std::move(file);
    return result;
}

ReplayFile::ReadResult ReplayFile::Load(const std::filesystem::path& path) {
    ReadResult result;
    std::error_code ec;
    // The size is asked for first, so a huge file is turned away without being read into memory.
    // Parse repeats the check for text that comes from elsewhere.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        result.error = path.string() + ": " + ec.message();
        return result;
    }
    if (size > kMaxBytes) {
        result.error =
            path.string() + ": larger than " + std::to_string(kMaxBytes >> 20) + " MiB, more than any recorded run";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has its fail bit set and is not at its end, so it is caught
    // here too.
    if (!in.good() && !in.eof()) {
        result.error = path.string() + ": could not be read";
        return result;
    }
    // The text is gone after this statement, which works because the file, error and note hold
    // their own strings and no views into it.
    result = Parse(text.str());
    if (!result.file) result.error = path.string() + ": " + result.error;
    return result;
}

// Writes the text to a neighbour with ".part" added and renames it over the target only once it is
// complete. If writing fails, a file already at path keeps its old content. The neighbour is in
// the same directory, so the rename does not have to cross file systems.
bool ReplayFile::Save(const std::filesystem::path& path, std::string& error) const {
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToText();
        // Closing flushes what is still buffered, so the check below also sees an error such as a
        // full disk. It also makes sure the file is no longer open when it is renamed.
        out.close();
        if (!out) {
            error = temporary.string() + ": could not be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace hunt
