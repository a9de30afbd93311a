// What the hero holds in hand: nothing, a sword, or the track tool used while following tracks.
#pragma once

namespace hunt {

enum class HeroToolType { None = 0, Sword = 1, Dandruff = 2 };

}  // namespace hunt
