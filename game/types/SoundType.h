// Every sound the game plays; MainMelody is the music, the rest are sounds.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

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

template <>
struct EnumMembers<SoundType> {
    static constexpr std::array<EnumMember<SoundType>, 13> kMembers{{
        {SoundType::None, "None"},
        {SoundType::ButtonClick, "ButtonClick"},
        {SoundType::MainMelody, "MainMelody"},
        {SoundType::PickOre, "PickOre"},
        {SoundType::PickTrash, "PickTrash"},
        {SoundType::PickRock, "PickRock"},
        {SoundType::PickCrystal, "PickCrystal"},
        {SoundType::PickCocoon, "PickCocoon"},
        {SoundType::AxeWood, "AxeWood"},
        {SoundType::AxeMushrooms, "AxeMushrooms"},
        {SoundType::StartSpidersBattle, "StartSpidersBattle"},
        {SoundType::HitToSpider, "HitToSpider"},
        {SoundType::BuildUpgrade, "BuildUpgrade"},
    }};
};

/// Every value in enumeration order.
inline constexpr auto AllSoundTypes = EnumTraits<SoundType>::kValues;

/// The member name, as content files write it; "?" for a value outside the enumeration.
constexpr const char* ToString(SoundType type) { return EnumTraits<SoundType>::Name(type); }

}  // namespace hunt
