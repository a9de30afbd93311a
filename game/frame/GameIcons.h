// The game's own pictures, painted in code with the engine's IconCanvas: a head for each monster
// species (the task cards and the heads a hunter carries), the three hero properties of the
// upgrade window and the tutorial's pointing hand. The engine's sprite library serves them by
// name beside its white shapes; an image showing one should be tinted white.
//
// Names: monster_wolf / monster_deer / monster_demon / monster_cyclop, icon_attack_force (sword),
// icon_find_range (radar rings), icon_bag_size (sack), hand.
//
// Lifecycle: Register() puts them into the sprite library once per process (later calls do
// nothing); each is painted when it is first drawn. The content loader calls it before it checks
// the first sprite name, so whatever reads content (the game's start, `hunt content check`, a
// test) finds them there, and a name that is neither one of these nor a shape of the engine stops
// the content.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace hunt {

struct NamedIcon {
    std::string name;
    std::shared_ptr<Texture> texture;
};

class GameIcons {
public:
    /// Every icon, painted at `pixels` square.
    static std::vector<NamedIcon> PaintAll(int pixels = 128);
    /// Puts every icon, at 128 pixels, into the sprite library; once.
    static void Register();
    /// Paints now, on this thread, every registered icon not painted yet (what a first draw would do).
    static void PaintRegistered();
};

}  // namespace hunt
