// The kinds of full-screen panel; a panel is shown by raising a UIController channel with one.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class UIPanelType {
    None = 0,
    LevelResult = 1,
    Promo = 2,
    Game = 3,
    UpgradeBuild = 4,
    ChangeLocation = 5,
    MiniGame = 6,
    SelectTasks = 7,
    Death = 8,
};

template <>
struct EnumMembers<UIPanelType> {
    static constexpr std::array<EnumMember<UIPanelType>, 9> kMembers{{
        {UIPanelType::None, "None"},
        {UIPanelType::LevelResult, "LevelResult"},
        {UIPanelType::Promo, "Promo"},
        {UIPanelType::Game, "Game"},
        {UIPanelType::UpgradeBuild, "UpgradeBuild"},
        {UIPanelType::ChangeLocation, "ChangeLocation"},
        {UIPanelType::MiniGame, "MiniGame"},
        {UIPanelType::SelectTasks, "SelectTasks"},
        {UIPanelType::Death, "Death"},
    }};
};

/// The member name ("SelectTasks"); "?" for a value outside the enumeration.
const char* ToString(UIPanelType type);

}  // namespace hunt
