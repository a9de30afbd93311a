/*
 * Turns JSON text into checked values, stopping at the first problem with a ContentError that says
 * where it is. ReadFile loads the bytes and fills in a label, ParseText makes the document, and a
 * ContentNode over it is walked downwards, each step adding its key or index to the path. The
 * typed readers fetch a member and let the member's own node raise the error, so the path points
 * at the bad value and not its parent. Nodes hold a reference into the parsed document, which must
 * outlive them.
 */
#include "game/frame/ContentLoader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/store/FileRead.h"
#include "game/frame/GameIcons.h"

namespace hunt {

namespace {

// An empty entry drops out together with its separator: a file "a.json" with no entry and the
// problem "is empty" gives "a.json: is empty".
std::string Describe(const std::string& file, const std::string& entry, const std::string& problem) {
    return file + ": " + (entry.empty() ? "" : entry + ": ") + problem;
}

// Stream formatting keeps six significant digits and no trailing zeros: 0.25 stays 0.25, and a
// limit of 1000000 shows as 1e+06.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A wrong value as a message shows it: scalars as written, lists and objects by their kind only.
// Dumping those whole could print a whole file, and recurses once per level of nesting.
std::string Shown(const OrderedJson& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        constexpr std::size_t kShownChars = 40;
        // The limit counts bytes, so a text of 41 bytes shows its first 40 and three dots. Going
        // through a JSON value makes dump add the quotes and escapes.
        const OrderedJson shown = text.size() > kShownChars ? text.substr(0, kShownChars) + "..." : text;
        // The cut may split a character; replace it rather than throw.
        return "the text " + shown.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
    return value.dump();  // a number, true/false or null
}

}  // namespace

// The base class is initialised before the members, so Describe reads the three texts before they
// are moved away.
ContentError::ContentError(std::string file, std::string entry, std::string problem)
    : std::runtime_error(Describe(file, entry, problem)),
      file_(std::move(file)),
      entry_(std::move(entry)),
      problem_(std::move(problem)) {}

ContentNode::ContentNode(const OrderedJson& value, std::string file, std::string entry)
    : value_(value), file_(std::move(file)), entry_(std::move(entry)) {}

void ContentNode::Fail(const std::string& problem) const { throw ContentError(file_, entry_, problem); }

// A key is joined with a dot and an index is not: "price" under "items[2]" gives "items[2].price",
// while at the root it is just "price".
ContentNode ContentNode::Child(const OrderedJson& value, std::string_view segment, bool index) const {
    std::string entry = entry_;
    if (index) {
        entry += segment;
    } else {
        entry += (entry.empty() ? "" : ".") + std::string(segment);
    }
    return ContentNode(value, file_, std::move(entry));
}

// Looks at this object's own keys only. Nested objects need their own call, and a known key that
// is absent passes here; it is reported when a reader requires it.
void ContentNode::ExpectObject(std::initializer_list<const char*> known) const {
    if (!value_.is_object()) {
        Fail("expected an object, got " + std::string(value_.type_name()));
    }
    for (const auto& item : value_.items()) {
        const std::string& key = item.key();
        if (!key.empty() && key[0] == '_') {
            continue;  // an author's note
        }
        bool isKnown = false;
        for (const char* name : known) {
            isKnown = isKnown || key == name;
        }
        if (!isKnown) {
            std::string list;
            for (const char* name : known) {
                if (!list.empty()) list += ", ";
                list += name;
            }
            Fail("unknown key \"" + key + "\" (known keys: " + list + ")");
        }
    }
}

// A key whose value is null counts as present, so the readers with a fallback still fail on it
// instead of using the fallback.
bool ContentNode::Has(const char* key) const { return value_.is_object() && value_.contains(key); }

ContentNode ContentNode::Member(const char* key) const {
    if (!value_.is_object()) {
        Fail("expected an object, got " + std::string(value_.type_name()));
    }
    const auto it = value_.find(key);
    // Raised on this node, because an absent member has no node of its own; the message names the
    // key instead.
    if (it == value_.end()) {
        Fail(std::string("missing \"") + key + "\"");
    }
    return Child(*it, key, false);
}

ContentNode ContentNode::ListMember(const char* key) const {
    ContentNode node = Member(key);
    if (!node.json().is_array()) {
        node.Fail("expected a list, got " + std::string(node.json().type_name()));
    }
    return node;
}

// Anything but a list counts as empty, so a loop over it does nothing. Use ListMember where
// another kind must be an error.
std::size_t ContentNode::Size() const { return value_.is_array() ? value_.size() : 0; }

// The index must be below Size(). Past that, at() throws the JSON library's own exception, which
// is not a ContentError.
ContentNode ContentNode::At(std::size_t index) const {
    return Child(value_.at(index), "[" + std::to_string(index) + "]", true);
}

int ContentNode::Int(const char* key, int min, int max) const {
    const ContentNode node = Member(key);
    const OrderedJson& v = node.json();
    // Refuses 3.0 as well as "3", since a number written with a point is held as a float. A
    // refused number is shown by its value, anything else by its type name.
    if (!v.is_number_integer() && !v.is_number_unsigned()) {
        node.Fail("expected a whole number, got " + (v.is_number() ? v.dump() : std::string(v.type_name())));
    }
    // Compared as wide integers, so huge values are reported instead of wrapping.
    std::int64_t value = 0;
    bool fits = true;
    // Unsigned values reach past the signed range. One above 9223372036854775807 leaves value at
    // 0, which may lie within min..max, so only the fits flag gets it refused.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        fits = u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        value = fits ? static_cast<std::int64_t>(u) : 0;
    } else {
        value = v.get<std::int64_t>();
    }
    if (!fits || value < min || value > max) {
        node.Fail(v.dump() + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
    }
    // Loses nothing: min and max are ints, so a value between them fits an int.
    return static_cast<int>(value);
}

// The fallback replaces only an absent key and is returned without the range test; a value that is
// present but wrong still fails.
int ContentNode::Int(const char* key, int min, int max, int fallback) const {
    return Has(key) ? Int(key, min, max) : fallback;
}

float ContentNode::Float(const char* key, float min, float max) const {
    const ContentNode node = Member(key);
    const OrderedJson& v = node.json();
    if (!v.is_number()) {
        node.Fail("expected a number, got " + std::string(v.type_name()));
    }
    const double d = v.get<double>();
    // Tested as a double, before narrowing: with a max of 1, 1.00000001 is refused although it
    // would become exactly 1 as a float. The negated form also refuses NaN, for which every
    // ordered comparison is false.
    if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max))) {
        node.Fail(Number(d) + " is out of range " + Number(min) + ".." + Number(max));
    }
    return static_cast<float>(d);
}

float ContentNode::Float(const char* key, float min, float max, float fallback) const {
    return Has(key) ? Float(key, min, max) : fallback;
}

std::string ContentNode::String(const char* key, bool allowEmpty) const {
    const ContentNode node = Member(key);
    if (!node.json().is_string()) {
        node.Fail("expected a text, got " + std::string(node.json().type_name()));
    }
    std::string text = node.json().get<std::string>();
    // Only zero length counts as empty; a text of spaces passes.
    if (!allowEmpty && text.empty()) {
        node.Fail("is empty");
    }
    return text;
}

std::string ContentNode::SpriteName(const char* key) const {
    std::string name = String(key);
    // The game's own pictures join the library before the first name is checked against it.
    GameIcons::Register();
    // The member is looked up again just to get the node whose path belongs in the message.
    if (!SpriteLibrary::Has(name)) Member(key).Fail("no sprite named '" + name + "' in the sprite library");
    return name;
}

Color ContentNode::Colour(const char* key) const {
    const ContentNode node = Member(key);
    const OrderedJson& v = node.json();
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        node.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    }
    // Alpha starts at 1, so [1, 0.5, 0] becomes the opaque colour 1, 0.5, 0, 1.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const OrderedJson& c = v[i];
        // The type test must come first: get<double>() on a text would throw the JSON library's
        // exception instead of a ContentError.
        if (!c.is_number() || !(c.get<double>() >= 0.0 && c.get<double>() <= 1.0)) {
            node.Fail("channel " + std::to_string(i) + " is " + Shown(c) + ", expected a number 0..1");
        }
        channels[i] = static_cast<float>(c.get<double>());
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

AnimationCurve ContentNode::Curve(const char* key, float maxTime, float maxValue) const {
    if (!Has(key)) {
        Fail(std::string("missing curve \"") + key + "\"");
    }
    const ContentNode node = ListMember(key);
    if (node.Size() == 0) {
        node.Fail("a curve needs at least one key");
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const ContentNode keyNode = node.At(i);
        const OrderedJson& k = keyNode.json();
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
            keyNode.Fail("expected a key [time, value] or [time, value, inTangent, outTangent]");
        }
        // Parts a key leaves out stay 0, which is what makes the tangents of a [time, value] key
        // flat.
        float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        static constexpr const char* kNames[] = {"time", "value", "inTangent", "outTangent"};
        for (std::size_t p = 0; p < k.size(); ++p) {
            // Only the first part is a time and cannot be negative; the value and both tangents
            // share the symmetric range.
            const float limit = p == 0 ? maxTime : maxValue;
            const float low = p == 0 ? 0.0f : -maxValue;
            if (!k[p].is_number() || !(k[p].get<double>() >= low && k[p].get<double>() <= limit)) {
                keyNode.Fail(std::string(kNames[p]) + " is " + Shown(k[p]) + ", expected a number " + Number(low) +
                             ".." + Number(limit));
            }
            parts[p] = static_cast<float>(k[p].get<double>());
        }
        // Keeps times strictly rising, so a repeated time fails too. The comparison uses the
        // narrowed floats: 1 followed by 1.00000001 counts as a repeat.
        if (!keys.empty() && !(parts[0] > keys.back().time)) {
            keyNode.Fail("time " + Number(parts[0]) + " is not after the previous key's " + Number(keys.back().time) +
                         " (keys go in time order)");
        }
        keys.push_back(Keyframe{parts[0], parts[1], parts[2], parts[3]});
    }
    return AnimationCurve(std::move(keys));
}

OrderedJson ContentLoader::ReadFile(const std::filesystem::path& directory, const std::string& fileName,
                                    std::string& label) {
    const std::filesystem::path path = directory / fileName;
    // Set before the read, so the errors below and any the caller raises later name the path that
    // was tried.
    label = path.string();
    FileReadLimits limits;
    limits.maxBytes = kMaxFileBytes;
    // Gives the reader a way to notice a quit request; a read broken off like that comes back as
    // Stopped.
    limits.stopRequested = [] { return Application::quitRequested(); };
    FileReadResult read = ReadWholeFile(path, limits);
    switch (read.problem) {
        case FileReadProblem::None:
            break;
        case FileReadProblem::Missing:
            throw ContentError(label, "", "cannot open the file (is the content folder right?)");
        case FileReadProblem::Stopped:
            throw ContentError(label, "", "reading was stopped by a quit request");
        // Every remaining kind of problem ends here with the reader's own explanation, so a kind
        // added later still stops loading.
        default:
            throw ContentError(label, "", "cannot read the file: " + read.why);
    }
    return ParseText(read.text, label);
}

OrderedJson ContentLoader::ParseText(std::string_view text, const std::string& label) {
    std::string error;
    std::optional<OrderedJson> parsed = ParseJson(text, &error);
    if (!parsed) {
        throw ContentError(label, "", "not valid JSON: " + error);
    }
    return std::move(*parsed);
}

// An empty executable directory is skipped because "content" alone would be looked up in the
// working directory. The error_code form of is_directory answers false on failure instead of
// throwing. The fallback folder is not checked here.
std::filesystem::path ContentLoader::FindContentDirectory(const std::filesystem::path& executableDirectory) {
    std::error_code ignored;
    std::filesystem::path beside = executableDirectory / "content";
    if (!executableDirectory.empty() && std::filesystem::is_directory(beside, ignored)) {
        return beside;
    }
    return std::filesystem::path(HUNT_SOURCE_DIR) / "content";
}

}  // namespace hunt
