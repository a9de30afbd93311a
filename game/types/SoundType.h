// Every sound the game plays; MainMelody is the music, the rest are sounds.
#pragma once

#include <array>

namespace hunt {

enum class SoundType {
    None = 0,
    ButtonClick = 1,
    MainMelody = 2,
    PickOre = 3,
    PickTrash = 4,
    PickRock = 5,
    PickCrystal = 6,
    PickCocoon = 7,
    AxeWood = 8,
    AxeMushrooms = 9,
    StartSpidersBattle = 10,
    HitToSpider = 11,
    BuildUpgrade = 12,
};

inline constexpr std::array<SoundType, 13> AllSoundTypes{
    SoundType::None,         SoundType::ButtonClick,  SoundType::MainMelody,         SoundType::PickOre,
    SoundType::PickTrash,    SoundType::PickRock,     SoundType::PickCrystal,        SoundType::PickCocoon,
    SoundType::AxeWood,      SoundType::AxeMushrooms, SoundType::StartSpidersBattle, SoundType::HitToSpider,
    SoundType::BuildUpgrade,
};

/// The member name, as content files write it.
constexpr const char* ToString(SoundType type) {
    switch (type) {
        case SoundType::None: return "None";
        case SoundType::ButtonClick: return "ButtonClick";
        case SoundType::MainMelody: return "MainMelody";
        case SoundType::PickOre: return "PickOre";
        case SoundType::PickTrash: return "PickTrash";
        case SoundType::PickRock: return "PickRock";
        case SoundType::PickCrystal: return "PickCrystal";
        case SoundType::PickCocoon: return "PickCocoon";
        case SoundType::AxeWood: return "AxeWood";
        case SoundType::AxeMushrooms: return "AxeMushrooms";
        case SoundType::StartSpidersBattle: return "StartSpidersBattle";
        case SoundType::HitToSpider: return "HitToSpider";
        case SoundType::BuildUpgrade: return "BuildUpgrade";
    }
    return "?";
}

}  // namespace hunt
