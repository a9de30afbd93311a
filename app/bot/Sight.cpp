/*
 * Answers the bot's questions about the game: the free functions judge widgets, zones and
 * distances, and the Sight methods read the hero, the location and the player's record afresh at
 * each call, caching nothing. What is absent gives a neutral answer, such as null, zero, false or
 * the origin, so callers need few checks of their own. State() gathers the main readings into one
 * line of text.
 */
#include "app/bot/Sight.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyRobber.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/world/BarEventZone.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"

namespace hunt::bot {

double Now() { return Time::timeAsDouble; }

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

bool Pressable(const Button* button) {
    return button != nullptr && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

// Only the x scale is read: a container still growing at 0.5 is refused, one at 0.95 passes.
bool Grown(const Ref<Transform>& container) { return container && container->localScale.x > 0.9f; }

// Use `point` only after a true result: it is written before the bounds test, so a false one can
// leave an off-screen position in it.
bool ScreenPointOf(const Component* widget, Vector2& point) {
    if (widget == nullptr || !widget->gameObject().activeInHierarchy()) return false;
    const auto* rect = dynamic_cast<const RectTransform*>(&widget->transform());
    if (rect == nullptr) return false;
    const auto corners = rect->WorldCorners();
    // Opposite corners, so their midpoint is the centre: (100, 50) and (300, 150) give (200, 100).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = widget->GetComponentInParent<Canvas>();
    // Corners on a world-space canvas are places in the scene and need the camera to become screen
    // points; on other canvases they serve as screen points already.
    if (canvas != nullptr && canvas->renderMode == RenderMode::WorldSpace) {
        Camera* camera = Camera::main();
        if (camera == nullptr) return false;
        const Vector3 screen = camera->WorldToScreenPoint(centre);
        // A point behind the camera still projects to some x and y, so depth has to rule it out.
        if (screen.z <= 0.0f) return false;
        point = {screen.x, screen.y};
    } else {
        point = {centre.x, centre.y};
    }
    const Vector2 size = Canvas::ScreenSize();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

float ZoneReach(const BarEventZone& zone) {
    const BarEventTrigger* trigger = zone.eventTrigger.get();
    const SphereCollider* sphere = trigger != nullptr ? trigger->sphereTrigger.get() : nullptr;
    // Aims well inside the edge, but never closer than 0.5: a radius of 2 gives 1.2, while 0.5
    // would give 0.3 and is raised to 0.5.
    return sphere != nullptr ? std::max(0.5f, sphere->radius * 0.6f) : 0.5f;
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    // Height is dropped, so (0, 0, 0) and (3, 10, 4) are 5 apart.
    d.y = 0.0f;
    return Magnitude(d);
}

bool Sight::Playing() const { return game_.InGame && game_.PlayerController.get() != nullptr; }

PlayerController* Sight::Hero() const { return game_.PlayerController.get(); }

Vector3 Sight::HeroAt() const {
    const PlayerController* hero = Hero();
    // The origin is also a real place: where the difference matters, check Hero() first, as
    // EnemyNear does.
    return hero != nullptr ? hero->transform().position() : Vector3(0.0f);
}

Level* Sight::Location() const {
    LocationController* locations = game_.LocationController.get();
    return locations != nullptr ? locations->CurrencyLevel.get() : nullptr;
}

const PlayerData* Sight::Record() const { return storage_.ConcretePlayerData.get(); }

TutorialArrow* Sight::Tutorial() const { return game_.TutorialArrow.get(); }

int Sight::Coins() const {
    const PlayerData* record = Record();
    return record != nullptr ? record->PlayerInventory.GetResourceCount(ResourceType::Coin) : 0;
}

int Sight::Heads() const {
    const PlayerData* record = Record();
    return record != nullptr ? record->PlayerInventory.GetResourceCountByTypes({ResourceType::Wolf_Head,
                                                                                ResourceType::Deer_Head,
                                                                                ResourceType::Cyclop_Head,
                                                                                ResourceType::Demon_Head})
                             : 0;
}

int Sight::TasksHeld() const {
    const PlayerData* record = Record();
    return record != nullptr ? record->PlayerWorld.PlayerTasksCount() : 0;
}

bool Sight::EnemyNear(float metres) const {
    const Level* level = Location();
    if (Hero() == nullptr || level == nullptr) return false;
    const Vector3 at = HeroAt();
    for (const Ref<GameObject>& enemy : {level->CurrencyMonster, level->CurrencyHelper}) {
        // Being shown is enough to count here; whether the enemy is dead is not asked.
        if (Shown(enemy) && FlatDistance(enemy->transform().position(), at) < metres) return true;
    }
    bool near = false;
    for (const Ref<GameObject>& camp : level->campfireRobbers) {
        // The break skips the remaining camps once one robber is near; within a camp the walk runs
        // on, and `near ||` spares the distance work.
        if (near) break;
        if (!Shown(camp)) continue;
        camp->ForEachComponentInChildren<EnemyRobber>([&](const EnemyRobber& robber) {
            near = near || FlatDistance(robber.transform().position(), at) < metres;
        });
    }
    return near;
}

std::string Sight::State(const std::string& panel) const {
    char text[256];
    const PlayerController* hero = Hero();
    const Vector3 at = HeroAt();
    // Text beyond 255 characters is cut off, so a long panel name shortens the line instead of
    // overrunning the buffer.
    std::snprintf(text, sizeof text, "in %s, panel %s, hero at %.1f %.1f %.1f, coins %d, heads %d, tasks held %d",
                  hero != nullptr ? EnumTraits<WorldType>::Name(hero->CurrencyWorld) : "?",
                  panel.empty() ? "game" : panel.c_str(), at.x, at.y, at.z, Coins(), Heads(), TasksHeld());
    return text;
}

}  // namespace hunt::bot
