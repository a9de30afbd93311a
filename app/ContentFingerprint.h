// The fingerprint of the content a run is made from: a hash of every file under the content
// directory, by its path relative to the directory and its bytes, in path order. Two runs with
// the same fingerprint read the same content; a replay recorded on other content is refused.
//
// Lifecycle: a free function, computed once when a run is recorded or played back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hunt {

/// Nullopt with `error` set when the directory or one of its files cannot be read.
std::optional<std::uint64_t> ContentFingerprint(const std::filesystem::path& directory, std::string& error);

}  // namespace hunt
