// Reads content/hub.json into a HubLayout, checking every value; a broken file stops with a
// ContentError naming the file, the entry and the problem.
#pragma once

#include <filesystem>
#include <string_view>

#include "game/scene/HubLayout.h"

namespace hunt {

class HubLayoutLoader {
public:
    static constexpr const char* kFileName = "hub.json";
    static HubLayout Load(const std::filesystem::path& contentDirectory);
    static HubLayout Parse(std::string_view text, const std::string& label = kFileName);
};

}  // namespace hunt
