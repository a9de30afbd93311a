// Puts the hunted monsters together the way the content would: for each species a template of
// the hunted monster and one of its smaller helper, each a figure (BuildMonsterFigure) with the
// species' behaviour and authored timings, health, hit flash, animation driver, navigation agent,
// body collider, senses, the finishing zone beside it, its tracks to the next monster, its death
// look and its attack telegraph. Also the two telegraphs on their own, as drawn on the ground.
//
// Lifecycle: static helpers called while the scene is built; the templates keep pointers to the
// run-long assets they are given (which must outlive every copy) and live for the whole run.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/types/MonsterType.h"

namespace hunt {

class AttackZoneCircle;
class AttackZoneSlider;
class DependencyContainer;
class EnemiesStorage;
class EnemyMonster;
class GameStorage;
class PlayerStorage;
class ResourcesStorage;

/// The run-long assets a monster points at.
struct MonsterAssets {
    /// Required: the hero, the current location and the hub are found through it.
    DependencyContainer* dependencyContainer = nullptr;
    PlayerStorage* playerStorage = nullptr;
    /// Head icons; may be null (the "+1" then shows without one).
    const ResourcesStorage* resources = nullptr;
    /// Balance; may be null (the monster keeps its authored health and damage).
    GameStorage* gameStorage = nullptr;
};

class MonsterBuilder {
public:
    /// Metres from the monster's middle to the middle of its finishing zone (in front of it).
    static constexpr float kZoneDistance = 2.2f;
    /// Metres: radius of the finishing zone.
    static constexpr float kZoneRadius = 1.0f;
    /// Metres: radius of the monster's senses.
    static constexpr float kDetectorRange = 6.0f;

    /// A monster of `type` under `parent` (null: the scene root), as the templates make it.
    static EnemyMonster& Build(Scene& scene, Transform* parent, MonsterType type, bool helper,
                               const MonsterAssets& assets);
    static Template MonsterTemplate(MonsterType type, const MonsterAssets& assets);
    static Template HelperTemplate(MonsterType type, const MonsterAssets& assets);
    /// Gives every set of the roster its species' two templates (and the species they carry).
    static void FillRoster(EnemiesStorage& enemies, const MonsterAssets& assets);

    /// A red circle of `radius` metres lying on the ground at `parent`'s origin, hidden.
    static AttackZoneCircle& CircleTelegraph(Scene& scene, Transform& parent, float radius);
    /// A red strip `width` metres wide lying on the ground from `back` metres behind `parent`'s
    /// origin to `length` metres ahead of it (along +Z), filling from the back, hidden.
    static AttackZoneSlider& StripTelegraph(Scene& scene, Transform& parent, float width, float length, float back);
};

}  // namespace hunt
