#include "engine/store/PrefsStore.h"

#include <charconv>
#include <system_error>

namespace hunt {

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (auto value = TryGetString(key)) {
        return std::move(*value);
    }
    return std::string(defaultValue);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto text = TryGetString(key);
    if (!text) {
        return defaultValue;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be the number: "12abc" or " 12" was not written by SetInt.
    return (ec == std::errc() && ptr == end) ? value : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    char buffer[16];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 16 chars always hold an int
    SetString(key, std::string_view(buffer, static_cast<size_t>(ptr - buffer)));
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto text = TryGetString(key);
    if (!text) {
        return defaultValue;
    }
    float value = 0.0f;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    return (ec == std::errc() && ptr == end) ? value : defaultValue;
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    // Shortest round-trip text keeps the stored value readable ("0.1", not "0.100000001").
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 32 chars always hold the shortest form of a float
    SetString(key, std::string_view(buffer, static_cast<size_t>(ptr - buffer)));
}

}  // namespace hunt
