/*
 * Turns OrderedJson values into text and back, and copies single members into typed variables.
 * ParseJson runs nlohmann's SAX parser with a handler that builds the tree and stops at too deep a
 * level; the text is scanned a second time only when that position has to be reported. The
 * ReadField overloads go through json_detail::ReadScalar, which finds the member, converts it into
 * a temporary with a Convert overload and assigns it only on success, so the caller's default
 * survives a bad value. Warnings gather in the caller's vector, and a null pointer drops them.
 */
#include "engine/store/Json.h"

#include <charconv>

namespace hunt {

std::string ToCompactJson(const OrderedJson& value) {
    // The indent of -1 selects the one-line form. With nlohmann's default strict handler, invalid
    // UTF-8 in a string would make dump throw.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string ToIndentedJson(const OrderedJson& value, int indent) {
    // A negative indent would switch dump to its one-line form, so it becomes 0, which still
    // breaks lines.
    return value.dump(indent < 0 ? 0 : indent, ' ', false, OrderedJson::error_handler_t::replace);
}

namespace {

// Builds the value as nlohmann's own parser does, but refuses nesting deeper than kMaxJsonDepth:
// nlohmann parses without recursion, yet dumping, comparing and copying a value recurse once per
// level, and tens of thousands of levels overflow the stack.
class DepthLimitedSax {
public:
    using number_integer_t = OrderedJson::number_integer_t;
    using number_unsigned_t = OrderedJson::number_unsigned_t;
    using number_float_t = OrderedJson::number_float_t;
    using string_t = OrderedJson::string_t;
    using binary_t = OrderedJson::binary_t;

    // The builder writes straight into root, which must stay alive while parsing runs. The false
    // asks it not to throw on parse errors.
    explicit DepthLimitedSax(OrderedJson& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return dom_.number_float(value, text); }
    bool string(string_t& value) { return dom_.string(value); }
    bool binary(binary_t& value) { return dom_.binary(value); }
    bool key(string_t& value) { return dom_.key(value); }
    // Enter comes first so that a refused level is never built; returning false makes sax_parse
    // stop and return false.
    bool start_object(std::size_t elements) { return Enter() && dom_.start_object(elements); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) { return Enter() && dom_.start_array(elements); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        std::string_view message = error.what();
        // Drop the "[json.exception.parse_error.101] " tag: the rest is for people.
        if (const size_t tagEnd = message.find("] ");
            !message.empty() && message[0] == '[' && tagEnd != std::string_view::npos) {
            // The 2 covers the bracket and the space: in "[tag] text" tagEnd is 4, so 6 characters
            // go and "text" is left.
            message.remove_prefix(tagEnd + 2);
        }
        // The view points into the exception's own buffer, so the text is copied to outlast it.
        error_ = std::string(message);
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    const std::string& error() const { return error_; }

private:
    // The outermost list or object is level 1, so 256 nested levels pass and the 257th is refused.
    // The end callbacks lower the count again, so siblings do not add up.
    bool Enter() {
        if (++depth_ > kMaxJsonDepth) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<OrderedJson> dom_;
    std::size_t depth_ = 0;
    bool tooDeep_ = false;
    std::string error_;
};

// Where the list or object that goes one level too deep opens, as "line L, column C" (both from 1).
std::string WhereTooDeep(std::string_view text) {
    std::size_t depth = 0;
    std::size_t line = 1;
    std::size_t lineStart = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '\n') {
            ++line;
            // With a newline at index 4, lineStart is 5 and a bracket at index 7 is reported as
            // column 3.
            lineStart = i + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return "line " + std::to_string(line) + ", column " + std::to_string(i - lineStart + 1);
            }
        } else if (c == ']' || c == '}') {
            depth = depth > 0 ? depth - 1 : 0;
        }
    }
    return "the end";
}

}  // namespace

std::optional<OrderedJson> ParseJson(std::string_view text, std::string* error) {
    OrderedJson value;
    DepthLimitedSax sax(value);
    if (OrderedJson::sax_parse(text.begin(), text.end(), &sax)) {
        return value;
    }
    if (error) {
        // A depth refusal does not go through parse_error and leaves sax.error() empty, so it is
        // asked about first.
        if (sax.tooDeep()) {
            *error = "parse error at " + WhereTooDeep(text) + ": lists and objects are nested more than " +
                     std::to_string(kMaxJsonDepth) + " deep";
        } else {
            *error = sax.error().empty() ? "parse error" : sax.error();
        }
    }
    return std::nullopt;
}

// Writes the float as its shortest text and parses that text as a double: 0.1f gives "0.1" and so
// the double 0.1, where a plain cast would give 0.10000000149011612.
double FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    // to_chars adds no terminator, so written.ptr marks the end of the text.
    std::from_chars(buffer, written.ptr, result);
    return result;
}

bool ReadField(const OrderedJson& obj, const char* key, bool& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

// The type of out sets the range: 3000000000 is refused for a 32-bit int but accepted by the
// int64_t overload.
bool ReadField(const OrderedJson& obj, const char* key, int& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, int64_t& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, float& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, double& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, std::string& out, std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

namespace {

// The returned pointer leads into obj, so it is good only while obj lives and is not changed. A
// missing member gives null without a warning of its own.
const OrderedJson* FindOfType(const OrderedJson& obj, const char* key, OrderedJson::value_t type, const char* expected,
                              std::vector<std::string>* warnings) {
    const OrderedJson* value = json_detail::Find(obj, key, warnings);
    if (!value) {
        return nullptr;
    }
    if (value->type() != type) {
        json_detail::Warn(warnings, key, expected, value->type_name());
        return nullptr;
    }
    return value;
}

}  // namespace

const OrderedJson* FindObjectField(const OrderedJson& obj, const char* key, std::vector<std::string>* warnings) {
    return FindOfType(obj, key, OrderedJson::value_t::object, "object", warnings);
}

const OrderedJson* FindArrayField(const OrderedJson& obj, const char* key, std::vector<std::string>* warnings) {
    return FindOfType(obj, key, OrderedJson::value_t::array, "list", warnings);
}

namespace json_detail {

const OrderedJson* Find(const OrderedJson& obj, const char* key, std::vector<std::string>* warnings) {
    // nlohmann's find returns end() on a non-object, which would pass for a missing member, so
    // this case is caught and warned first.
    if (!obj.is_object()) {
        if (warnings) {
            warnings->push_back(std::string(key) + ": the record holding it is " + obj.type_name() + ", not an object");
        }
        return nullptr;
    }
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

std::string KindName(Kind kind) {
    switch (kind) {
        case Kind::Boolean:
            return "boolean";
        case Kind::Integer:
            return "integer";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
    }
    return "value";
}

std::string DescribeMismatch(const OrderedJson& got, Kind wanted) {
    // Other kinds are described by type name alone, as is a number where a boolean or string was
    // wanted.
    if (!got.is_number() || (wanted != Kind::Integer && wanted != Kind::Number)) {
        return got.type_name();
    }
    // A number where a number was wanted: say which one, so "1.5" and "1e300" are clear.
    const bool integral = !got.is_number_float() || std::trunc(got.get<double>()) == got.get<double>();
    // A whole number fails an integer reader only by its range, while a fraction fails by its
    // form. For an int, 3000000000 gives "out-of-range number 3000000000" and 1.5 gives "number
    // 1.5".
    const bool outOfRange = wanted == Kind::Number || integral;
    return (outOfRange ? "out-of-range number " : "number ") + got.dump();
}

void Warn(std::vector<std::string>* warnings, const char* key, std::string_view expected, std::string_view got,
          std::string_view where) {
    if (!warnings) {
        return;
    }
    std::string line = std::string(key) + ": expected ";
    line += expected;
    line += ", got ";
    line += got;
    // Nothing is put before where, so it must bring its own leading space, as in "Key: expected
    // list of integer, got number 1.5 at [2]".
    line += where;
    warnings->push_back(std::move(line));
}

bool Convert(const OrderedJson& value, bool& out) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool Convert(const OrderedJson& value, double& out) {
    if (!value.is_number()) {
        return false;
    }
    // JSON integers are accepted too; beyond 2^53 the double may be the nearest value instead of
    // the exact one.
    out = value.get<double>();
    return true;
}

bool Convert(const OrderedJson& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    // Halfway between FLT_MAX and the next power of two: anything below rounds to a finite
    // float (the shortest text of FLT_MAX, "3.4028235e+38", is a little above FLT_MAX itself).
    constexpr double FloatLimit = 0x1.ffffffp127;
    const double d = value.get<double>();
    // Tested as a double, before narrowing. The comparison is >= because the halfway value itself
    // would round up to infinity.
    if (std::abs(d) >= FloatLimit) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool Convert(const OrderedJson& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace json_detail

}  // namespace hunt
