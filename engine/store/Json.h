// Writing and reading plain records as JSON text (the player record, exported saves).
//
// Writing: fill an OrderedJson member by member and call ToCompactJson(); keys come out in the
// order they were written, UTF-8 is kept as is, invalid UTF-8 in a string becomes U+FFFD. Store
// floats through FloatToJsonNumber() so 0.1f is written "0.1", not "0.10000000149011612".
// NaN and infinity are written as null (JSON has no such numbers) and read back as a wrong type.
//
// Reading: parse with ParseJson() (never throws on bad text), start from the record's defaults
// and call ReadField() for each member. A missing member leaves the default silently; a member of
// the wrong type also leaves the default and adds a warning "Key: expected T, got U".
// Type rules:
//   bool          JSON true/false only (0/1 are numbers, not booleans)
//   int, int64_t  JSON integers in range; a float with no fraction (2.0) is accepted as 2, a
//                 fraction (1.5) or a value out of range is a wrong type
//   enums         as the integer of their underlying type (ReadEnumField also checks a range)
//   float, double any JSON number; a float outside the float range is a wrong type
//   std::string   JSON strings only
//   std::vector   a JSON array whose elements all follow the rules above; it replaces the
//                 default list whole; one wrong element makes the whole member a wrong type
// null counts as a wrong type for every member.
#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace hunt {

using OrderedJson = nlohmann::ordered_json;

/// One line, no spaces, keys in written order.
std::string ToCompactJson(const OrderedJson& value);
/// For files a person reads (exports); indent is spaces per level, >= 0.
std::string ToIndentedJson(const OrderedJson& value, int indent = 2);
/// How deep lists and objects may nest in text ParseJson accepts. Records and content nest a
/// handful of levels; the cap keeps every recursive walk over a parsed value (dump, compare, copy)
/// far from the end of the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

/// nullopt on text that is not JSON or nests deeper than kMaxJsonDepth; *error (if given) then says
/// where and why, e.g. "parse error at line 1, column 9: syntax error while parsing value - ...".
std::optional<OrderedJson> ParseJson(std::string_view text, std::string* error);
/// The double whose shortest text equals the float's shortest text.
double FloatToJsonNumber(float value);

// Each reader returns true and sets out when obj[key] exists with the right type; otherwise
// out keeps its value, and a wrong type (not a missing member) is appended to warnings (if given).
bool ReadField(const OrderedJson& obj, const char* key, bool& out, std::vector<std::string>* warnings);
bool ReadField(const OrderedJson& obj, const char* key, int& out, std::vector<std::string>* warnings);
bool ReadField(const OrderedJson& obj, const char* key, int64_t& out, std::vector<std::string>* warnings);
bool ReadField(const OrderedJson& obj, const char* key, float& out, std::vector<std::string>* warnings);
bool ReadField(const OrderedJson& obj, const char* key, double& out, std::vector<std::string>* warnings);
bool ReadField(const OrderedJson& obj, const char* key, std::string& out, std::vector<std::string>* warnings);

/// obj[key] when it is an object (a nested record), else null (a wrong type is warned).
const OrderedJson* FindObjectField(const OrderedJson& obj, const char* key, std::vector<std::string>* warnings);
/// obj[key] when it is an array (for lists of records), else null (a wrong type is warned).
const OrderedJson* FindArrayField(const OrderedJson& obj, const char* key, std::vector<std::string>* warnings);

namespace json_detail {

enum class Kind { Boolean, Integer, Number, String };

/// The member, or null when it is missing or obj is not an object (which is warned).
const OrderedJson* Find(const OrderedJson& obj, const char* key, std::vector<std::string>* warnings);
/// Adds "key: expected <expected>, got <got><where>".
void Warn(std::vector<std::string>* warnings, const char* key, std::string_view expected, std::string_view got,
          std::string_view where = {});
/// What got is, as a reader of `wanted` sees it: "string", "number 1.5", "out-of-range number 7".
std::string DescribeMismatch(const OrderedJson& got, Kind wanted);
std::string KindName(Kind kind);

bool Convert(const OrderedJson& value, bool& out);
bool Convert(const OrderedJson& value, float& out);
bool Convert(const OrderedJson& value, double& out);
bool Convert(const OrderedJson& value, std::string& out);

template <std::integral I>
requires(!std::same_as<I, bool>) bool Convert(const OrderedJson& value, I& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (!std::in_range<I>(v)) {
            return false;
        }
        out = static_cast<I>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (!std::in_range<I>(v)) {
            return false;
        }
        out = static_cast<I>(v);
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            return false;
        }
        // Both bounds are exact powers of two, so the comparisons are exact.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            const auto v = static_cast<int64_t>(d);
            if (!std::in_range<I>(v)) {
                return false;
            }
            out = static_cast<I>(v);
            return true;
        }
        if (d >= 0.0 && d < 18446744073709551616.0) {
            const auto v = static_cast<uint64_t>(d);
            if (!std::in_range<I>(v)) {
                return false;
            }
            out = static_cast<I>(v);
            return true;
        }
    }
    return false;
}

template <typename E>
requires std::is_enum_v<E>
bool Convert(const OrderedJson& value, E& out) {
    std::underlying_type_t<E> raw{};
    if (!Convert(value, raw)) {
        return false;
    }
    out = static_cast<E>(raw);
    return true;
}

template <typename T>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return Kind::Boolean;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Kind::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Kind::Number;
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "ReadField reads bool, numbers, enums, "
                      "std::string and vectors of those");
        return Kind::String;
    }
}

template <typename T>
bool ReadScalar(const OrderedJson& obj, const char* key, T& out, std::vector<std::string>* warnings) {
    const OrderedJson* value = Find(obj, key, warnings);
    if (!value) {
        return false;
    }
    T read{};
    if (!Convert(*value, read)) {
        Warn(warnings, key, KindName(KindOf<T>()), DescribeMismatch(*value, KindOf<T>()));
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace json_detail

/// An enum stored as its underlying integer; any value of that integer type is accepted.
template <typename E>
requires std::is_enum_v<E>
bool ReadField(const OrderedJson& obj, const char* key, E& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

/// An enum stored as an integer that must lie in first..last (inclusive): values written by a
/// newer version of the game read as missing instead of as a member that does not exist.
template <typename E>
requires std::is_enum_v<E>
bool ReadEnumField(const OrderedJson& obj, const char* key, E& out, E first, E last,
                   std::vector<std::string>* warnings) {
    const OrderedJson* value = json_detail::Find(obj, key, warnings);
    if (!value) {
        return false;
    }
    using U = std::underlying_type_t<E>;
    U raw{};
    if (!json_detail::Convert(*value, raw) || raw < static_cast<U>(first) || raw > static_cast<U>(last)) {
        const std::string expected =
            "integer " + std::to_string(static_cast<U>(first)) + ".." + std::to_string(static_cast<U>(last));
        json_detail::Warn(warnings, key, expected, json_detail::DescribeMismatch(*value, json_detail::Kind::Integer));
        return false;
    }
    out = static_cast<E>(raw);
    return true;
}

/// A list of any of the types above; replaces out whole, or leaves it as it was.
template <typename T>
bool ReadField(const OrderedJson& obj, const char* key, std::vector<T>& out, std::vector<std::string>* warnings) {
    constexpr json_detail::Kind kind = json_detail::KindOf<T>();
    const OrderedJson* value = json_detail::Find(obj, key, warnings);
    if (!value) {
        return false;
    }
    const std::string expected = "list of " + json_detail::KindName(kind);
    if (!value->is_array()) {
        json_detail::Warn(warnings, key, expected, value->type_name());
        return false;
    }
    std::vector<T> items;
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        T item{};
        if (!json_detail::Convert((*value)[i], item)) {
            json_detail::Warn(warnings, key, expected, json_detail::DescribeMismatch((*value)[i], kind),
                              " at [" + std::to_string(i) + "]");
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

}  // namespace hunt
