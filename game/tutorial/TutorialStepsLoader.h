// Reads content/tutorial.json into TutorialSteps, checking every value (ContentError names the
// file, the entry and the problem). A step must stand on a station the hub has, and no station
// may hold two steps.
//
// Lifecycle: static functions, called once at start-up and by the content check.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"
#include "game/tutorial/TutorialSteps.h"

namespace hunt {

class TutorialStepsLoader {
public:
    static constexpr const char* kFileName = "tutorial.json";

    /// `stations`: the hub's station names a step may name.
    static TutorialSteps Load(const std::filesystem::path& contentDirectory, const std::vector<std::string>& stations);
    static TutorialSteps Parse(std::string_view text, const std::string& label,
                               const std::vector<std::string>& stations);

private:
    static TutorialSteps FromJson(const OrderedJson& json, const std::string& label,
                                  const std::vector<std::string>& stations);
};

}  // namespace hunt
