// Reads content/hub.json into a HubLayout, checking every value; a broken file stops with a
// ContentError naming the file, the entry and the problem.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/Json.h"
#include "game/scene/HubLayout.h"

namespace hunt {

class HubLayoutLoader {
public:
    static constexpr const char* kFileName = "hub.json";
    static HubLayout Load(const std::filesystem::path& contentDirectory);
    static HubLayout Parse(std::string_view text, const std::string& label = kFileName);
    /// The layout from an already parsed file; `label` names it in messages.
    static HubLayout FromJson(const OrderedJson& root, const std::string& label);
};

}  // namespace hunt
