// Every sound the game plays; MainMelody is the music, the rest are sounds.
#pragma once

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

}  // namespace hunt
