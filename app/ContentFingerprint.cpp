#include "app/ContentFingerprint.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/ReplayFile.h"

namespace hunt {

std::optional<std::uint64_t> ContentFingerprint(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        error = directory.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Directory order is the file system's; the fingerprint must not depend on it.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = Fnv1a({});
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            error = file.string() + ": could not be read";
            return std::nullopt;
        }
        // The name and a separator first, so moving bytes from one file to the next shows.
        const std::string name = file.lexically_relative(directory).generic_string();
        hash = Fnv1a(name, hash);
        hash = Fnv1a(std::string_view("\0", 1), hash);
        const std::string text = bytes.str();
        hash = Fnv1a(std::to_string(text.size()), hash);
        hash = Fnv1a(std::string_view("\0", 1), hash);
        hash = Fnv1a(text, hash);
    }
    return hash;
}

}  // namespace hunt
