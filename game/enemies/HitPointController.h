// Shows floating hit markers (numbers, texts, icons) that rise and fade, at the point any part of
// the game asks for through the two channels below (damage numbers, "+1" with a head icon, the
// "SELL HEADS" warning).
//
// Lifecycle: one per scene (EnemiesBuilder makes it). Set `hitPointTemplate` (and `poolSize`)
// before it wakes: Awake makes `poolSize` markers under this object, inactive and free. The pool
// hands out the first free marker, grows by one when none is free and never shrinks. The channels
// are listened to while it is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "engine/ui/Image.h"
#include "game/enemies/HitPointObject.h"
#include "game/events/HitPointControllerEvents.h"

namespace hunt {

class DependencyContainer;

class HitPointController : public Component, public HitPointControllerEvents {
public:
    /// Where the current camera is found; markers turn to it. Without one (or without a current
    /// camera) they turn to Camera::main(), and stay as they are when there is none.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Markers made up front, >= 0.
    int poolSize = 15;
    /// Root must carry a HitPointObject.
    Template hitPointTemplate;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows `count` ("+5", "0", "-3") at `pos` in `color`, the content scaled by `_scale`.
    void PlayHitPoint(const Vector3& pos, int count, const Color& color, const Sprite& icon, float _scale);
    /// Shows `text` at `pos` in `color`, the content scaled by `_scale`.
    void PlayHitPoint(const Vector3& pos, const std::string& text, const Color& color, const Sprite& icon,
                      float _scale);

    void CreatePool();
    /// A new free, inactive marker appended to the pool.
    HitPointObject& CreateNewHitPoint();
    /// The first marker not busy, else a new one.
    HitPointObject& GetFreeHitPoint();
    const std::vector<HitPointObject*>& hitPointObjects() const { return _hitPointObjects; }

    const char* TypeName() const override { return "HitPointController"; }

private:
    /// Takes a free marker and places, tints, scales and turns it; the caller plays it.
    HitPointObject& Prepare(const Vector3& pos, const Color& color, float _scale);

    // Markers are children of this object and never destroyed before it, so plain pointers.
    std::vector<HitPointObject*> _hitPointObjects;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
