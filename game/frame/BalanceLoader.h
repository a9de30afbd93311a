// Builds GameStorage from content/balance.json and checks it, so the game never runs on balance
// tables it cannot use: every property, every monster species and every head type needs its row,
// every curve needs keys, every number must be in its range. A problem throws ContentError naming
// the file, the entry and what is wrong (see ContentLoader.h for the shared format rules).
//
// File layout (keys as the configuration asset names its members):
//   { "gameBaseParameters": { "timeToInteractUI", "reRateUsDelta", "secondReRateUsDelta" },   optional
//     "gameParameters": { "ColorWarrning", "HubCameraZoom", "LocationCameraZoom",
//       "Balance": { "MaxTasksCount",
//         "playerPropertySets": [ { "PlayerPropertyType", "PropertyIcon", "Title",
//             "CaptionFormatString", "BalanceCurve", "NeedResourceType", "PriceCurve" } ],
//         "EnemiesBalance": { "NeedLevelForHelpers",
//           "monsterBalances": [ { "Type", "healthCurve", "damageCurve" } ],
//           "robbersBalance": { "healthCurve", "damageCurve" } },
//         "ResourcesBalance": { "resourceSellSets": [ { "ResourceType", "basePrice", "priceMultiplier" } ] } } } }
// Members that have a default in the asset (the delays, the zooms, MaxTasksCount,
// NeedLevelForHelpers) may be left out; everything else is required.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/frame/ContentLoader.h"
#include "game/frame/GameStorage.h"

namespace hunt {

class BalanceLoader {
public:
    static constexpr const char* kFileName = "balance.json";

    /// Reads `<contentDirectory>/balance.json`. Throws ContentError.
    static GameStorage Load(const std::filesystem::path& contentDirectory);
    /// The same from text; `label` names the file in errors. Throws ContentError.
    static GameStorage Parse(std::string_view text, const std::string& label = kFileName);
    /// The same from parsed JSON. Throws ContentError.
    static GameStorage FromJson(const OrderedJson& root, const std::string& label);
};

}  // namespace hunt
