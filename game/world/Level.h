// A hunting location: a copy of a location template with its ground, scenery, enemy navigation
// surface and zones. A build gives three zones their uses (the hero's arrival, the point of
// interest and the monster), puts the point of interest with its tracks in place, robber camps in
// the other zones and the point of interest's zone, and the monster, hidden until more than half
// of its tracks are found.
//
// Lifecycle: created by LocationController from the template and built at once (PrepareLevel);
// the zones and the point of interest exist when PrepareLevel returns, camps and monster follow
// on later frames. A second PrepareLevel stops the running build. The copy lives until the next
// location is loaded; while disabled it stops hearing its tracks.
//
// Monsters and robber camps are copies of the EnemiesStorage templates. The monster is reached
// through IMonster (the monsters live in a layer above the world); robber camps are stand-ins
// until robbers exist.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/WorldType.h"
#include "game/world/LevelZone.h"

namespace hunt {

class DependencyContainer;
class EnemiesStorage;
class GameObject;
class GameStorage;
class IMonster;
class InterestPoint;
class InterestPointStorage;
class NavSurface;
class PlayerStorage;
class Transform;

class Level : public Component {
public:
    /// Progress of the tracks above which the monster shows.
    static constexpr float kShowMonsterProgress = 0.5f;

    const InterestPointStorage* interestPointStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    const EnemiesStorage* enemiesStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    hunt::WorldType WorldType = hunt::WorldType::Level_01;
    /// Everything a build creates goes under it.
    Ref<Transform> enviromentContainer;
    /// Authored with the template; list order matters for the lookups.
    std::vector<Ref<LevelZone>> levelZones;
    Ref<NavSurface> meshSurfaceEnemies;
    Ref<hunt::InterestPoint> CurrrencyInterestPoint;
    /// The monster of the current task; the next task's once this one is finished.
    Ref<GameObject> CurrencyMonster;
    /// The helper placed beside the current monster, or null when it came alone.
    Ref<GameObject> CurrencyHelper;
    /// The robber camps of this build, in zone order.
    std::vector<Ref<GameObject>> campfireRobbers;

    void PrepareLevel(std::function<void()> _locationLoaded);
    void PrepareZones();
    void ClearAllZones();
    void SetZone(LevelZone::Type _type, LevelZone* _zoneExcept = nullptr);
    Vector3 GetZonePointByType(LevelZone::Type _type) const;
    LevelZone* GetLevelZoneByType(LevelZone::Type _type) const;
    std::vector<LevelZone*> GetFreeZones() const;
    Vector3 HeroSpawnPoint() const;
    /// The finding progress of the point of interest's tracks.
    void OnUpdatedSteps(float _time);
    /// True while a build is running.
    bool IsBuilding() const;
    /// The current monster's behaviour, or null when there is none (or it was destroyed).
    IMonster* GetCurrencyMonster() const;

    /// Places the current task's monster in the monster zone, readied, with a helper beside it
    /// once the player's level for the species is above the balance's threshold. Also run by a
    /// finished monster to place the next task's.
    Routine PrepareMonster();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Level"; }

private:
    Routine LoadingLevel(std::function<void()> _callback);
    Routine PrepareInterestPoint();
    Routine PrepareCampfireRobbers();
    void ListenToTracks();

    RoutineHandle building_{};
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
