// How a hunt ended: the hero came home with the heads, or died.
#pragma once

namespace hunt {

enum class LevelResult { Win = 0, Lose = 1 };

}  // namespace hunt
