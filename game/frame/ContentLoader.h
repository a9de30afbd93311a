// Reading authored content files (content/*.json) with errors a content author can act on.
//
// Every problem stops loading with a ContentError naming the file, the entry (a path such as
// "gameParameters.Balance.playerPropertySets[2].PriceCurve") and what is wrong. The app catches
// ContentError around start-up, prints what() and exits non-zero: the game never runs on content
// it could not read.
//
// Format rules shared by every content file:
//   - objects may only hold the keys the loader knows, plus notes whose key starts with "_";
//   - enums are written as their member names ("BagSize", "Wolf_Head");
//   - a curve is a list of keys, each later than the one before, each [time, value] (flat tangents) or
//     [time, value, inTangent, outTangent];
//   - a colour is [r, g, b] or [r, g, b, a], channels 0..1.
#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/store/Json.h"
#include "game/types/EnumTraits.h"

namespace hunt {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string entry, std::string problem);

    /// The file as it was opened (or named, for text given directly).
    const std::string& file() const { return file_; }
    /// Path of the entry inside the file; empty for a problem with the whole file.
    const std::string& entry() const { return entry_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string entry_;
    std::string problem_;
};

/// One value inside a content file, with where it is, for messages.
class ContentNode {
public:
    ContentNode(const OrderedJson& value, std::string file, std::string entry);

    const OrderedJson& json() const { return value_; }
    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }

    [[noreturn]] void Fail(const std::string& problem) const;

    /// Fails unless this is an object holding only `known` keys (and "_" notes).
    void ExpectObject(std::initializer_list<const char*> known) const;
    bool Has(const char* key) const;
    /// A member that must be there.
    ContentNode Member(const char* key) const;
    /// A list member; fails unless it is a list.
    ContentNode ListMember(const char* key) const;
    std::size_t Size() const;
    ContentNode At(std::size_t index) const;

    int Int(const char* key, int min, int max) const;
    int Int(const char* key, int min, int max, int fallback) const;
    float Float(const char* key, float min, float max) const;
    float Float(const char* key, float min, float max, float fallback) const;
    std::string String(const char* key, bool allowEmpty = false) const;
    /// The name of a picture the sprite library draws; fails on any other name.
    std::string SpriteName(const char* key) const;
    Color Colour(const char* key) const;
    /// A curve with at least one key; times within 0..maxTime, values and tangents within
    /// -maxValue..maxValue.
    AnimationCurve Curve(const char* key, float maxTime = 10000.0f, float maxValue = 1000000.0f) const;

    /// An enum written as the name of one of its members (see EnumTraits).
    template <NamedEnum E>
    E Enum(const char* key) const {
        const ContentNode node = Member(key);
        if (!node.json().is_string()) {
            node.Fail("expected the name of a value, got " + std::string(node.json().type_name()));
        }
        const std::string name = node.json().template get<std::string>();
        if (const std::optional<E> value = EnumTraits<E>::FromName(name)) {
            return *value;
        }
        std::string known;
        for (const EnumMember<E>& member : EnumTraits<E>::kMembers) {
            known += (known.empty() ? "" : ", ") + std::string(member.name);
        }
        node.Fail("unknown value \"" + name + "\" (one of: " + known + ")");
    }

private:
    ContentNode Child(const OrderedJson& value, std::string_view segment, bool index) const;

    const OrderedJson& value_;
    std::string file_;
    std::string entry_;
};

class ContentLoader {
public:
    /// Authored files are a few KB; anything this big is a mistake (a wrong file put in place).
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    /// Reads and parses `<directory>/<fileName>`; fails when it is missing, unreadable, not a
    /// regular file (a folder, pipe or device), larger than kMaxFileBytes or not JSON.
    /// `label` receives the file name used in messages.
    static OrderedJson ReadFile(const std::filesystem::path& directory, const std::string& fileName,
                                std::string& label);
    /// Parses content text given directly (tests, tools); `label` names it in messages.
    static OrderedJson ParseText(std::string_view text, const std::string& label);

    /// The content folder: `<executableDirectory>/content` when it exists (an installed game), else
    /// the source tree's content folder the program was built from.
    static std::filesystem::path FindContentDirectory(const std::filesystem::path& executableDirectory);
};

}  // namespace hunt
