#include "engine/store/Json.h"

#include <charconv>

namespace hunt {

std::string ToCompactJson(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string ToIndentedJson(const OrderedJson& value, int indent) {
    return value.dump(indent < 0 ? 0 : indent, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<OrderedJson> ParseJson(std::string_view text, std::string* error) {
    OrderedJson value = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
    if (!value.is_discarded()) {
        return value;
    }
    if (error) {
        // The quiet parse gives no reason; the throwing one does, and bad text is rare.
        try {
            [[maybe_unused]] const OrderedJson again = OrderedJson::parse(text.begin(), text.end());
            *error = "parse error";
        } catch (const OrderedJson::exception& e) {
            std::string_view message = e.what();
            // Drop the "[json.exception.parse_error.101] " tag: the rest is for people.
            if (const size_t tagEnd = message.find("] "); !message.empty() && message[0] == '[' &&
                                                          tagEnd != std::string_view::npos) {
                message.remove_prefix(tagEnd + 2);
            }
            *error = std::string(message);
        }
    }
    return std::nullopt;
}

double FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

bool ReadField(const OrderedJson& obj, const char* key, bool& out,
               std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, int& out,
               std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, int64_t& out,
               std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, float& out,
               std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, double& out,
               std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

bool ReadField(const OrderedJson& obj, const char* key, std::string& out,
               std::vector<std::string>* warnings) {
    return json_detail::ReadScalar(obj, key, out, warnings);
}

namespace {

const OrderedJson* FindOfType(const OrderedJson& obj, const char* key, OrderedJson::value_t type,
                              const char* expected, std::vector<std::string>* warnings) {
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

const OrderedJson* FindObjectField(const OrderedJson& obj, const char* key,
                                   std::vector<std::string>* warnings) {
    return FindOfType(obj, key, OrderedJson::value_t::object, "object", warnings);
}

const OrderedJson* FindArrayField(const OrderedJson& obj, const char* key,
                                  std::vector<std::string>* warnings) {
    return FindOfType(obj, key, OrderedJson::value_t::array, "list", warnings);
}

namespace json_detail {

const OrderedJson* Find(const OrderedJson& obj, const char* key,
                        std::vector<std::string>* warnings) {
    if (!obj.is_object()) {
        if (warnings) {
            warnings->push_back(std::string(key) + ": the record holding it is " +
                                obj.type_name() + ", not an object");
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
    if (!got.is_number() || (wanted != Kind::Integer && wanted != Kind::Number)) {
        return got.type_name();
    }
    // A number where a number was wanted: say which one, so "1.5" and "1e300" are clear.
    const bool integral =
        !got.is_number_float() || std::trunc(got.get<double>()) == got.get<double>();
    const bool outOfRange = wanted == Kind::Number || integral;
    return (outOfRange ? "out-of-range number " : "number ") + got.dump();
}

void Warn(std::vector<std::string>* warnings, const char* key, std::string_view expected,
          std::string_view got, std::string_view where) {
    if (!warnings) {
        return;
    }
    std::string line = std::string(key) + ": expected ";
    line += expected;
    line += ", got ";
    line += got;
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
