// What the bot sees: the open panels, the hero and the location he is in, the HUD's coins and
// heads, and where a widget sits on the screen. Everything the bot decides on comes through here,
// so it reads only what a player has in front of him.
//
// Lifecycle: made with the bot over the game's session; holds nothing of its own, so it reads the
// scene fresh every call and survives the hero being moved or a location rebuilt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/frame/UIController.h"

namespace hunt {

class BarEventZone;
class Button;
class Component;
class DependencyContainer;
class Level;
class PlayerController;
class PlayerStorage;
class Scene;
class TutorialArrow;
class PlayerData;

namespace bot {

/// Game seconds since the start (the clock the bot's waits run on).
double Now();
bool Shown(const Ref<GameObject>& object);
bool Pressable(const Button* button);
/// The card's buttons grow in from nothing; a button still shrunk away takes no taps.
bool Grown(const Ref<Transform>& container);
/// Where a widget sits on the screen (pixels, lower-left origin); false while it is hidden,
/// behind the camera or off the screen.
bool ScreenPointOf(const Component* widget, Vector2& point);
/// Metres from a zone's centre that surely count as inside: well within the drawn circle, which a
/// prop in its middle may keep the hero from reaching.
float ZoneReach(const BarEventZone& zone);
/// Metres between two points seen from above.
float FlatDistance(const Vector3& a, const Vector3& b);

namespace detail {
/// dynamic_cast<T*>(panel), found once per panel class and then reused: the bot looks for six
/// kinds of panel through every panel of the game each frame, and dynamic_cast walks the classes
/// comparing their names each time. A panel class's cast never changes.
template <class T>
T* PanelCast(IInterfacePanel* panel) {
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // from the panel to its T, or kNotA
    };
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static std::vector<Known> known;
    const std::type_info* type = &typeid(*panel);
    for (const Known& k : known) {
        if (k.type != type) continue;
        return k.offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(panel) + k.offset);
    }
    T* cast = dynamic_cast<T*>(panel);
    known.push_back({type, cast == nullptr ? kNotA : reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(panel)});
    return cast;
}
}  // namespace detail

/// The first interface panel of type T, or null.
template <class T>
T* Panel() {
    for (IInterfacePanel* panel : UIController::InterfacePanels()) {
        if (T* found = detail::PanelCast<T>(panel)) return found;
    }
    return nullptr;
}

class Sight {
public:
    Sight(Scene& scene, DependencyContainer& game, PlayerStorage& storage)
        : scene_(scene), game_(game), storage_(storage) {}

    Scene& scene() const { return scene_; }

    /// The game is past its loading screen and has a hero.
    bool Playing() const;
    PlayerController* Hero() const;
    Vector3 HeroAt() const;
    /// The location the hero hunts in, or null (in the hub, or none built).
    Level* Location() const;
    const PlayerData* Record() const;
    /// The tutorial's arrow over the hub, or null.
    TutorialArrow* Tutorial() const;
    int Coins() const;
    int Heads() const;
    int TasksHeld() const;
    /// A monster, its helper or a robber within `metres` of the hero.
    bool EnemyNear(float metres) const;
    /// One line of the game's state for a stuck report: world, `panel`, hero, coins, heads, tasks.
    std::string State(const std::string& panel) const;

private:
    Scene& scene_;
    DependencyContainer& game_;
    PlayerStorage& storage_;
};

}  // namespace bot
}  // namespace hunt
