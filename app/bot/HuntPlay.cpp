#include "app/bot/HuntPlay.h"

#include <cmath>

#include "app/bot/Fingers.h"
#include "app/bot/Goals.h"
#include "app/bot/Sight.h"
#include "app/bot/Stick.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/AttackZoneSlider.h"
#include "game/monsters/EnemyMonster.h"
#include "game/ui/GamePanelController.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt::bot {

namespace {
// How full a telegraph gets before a hurt hero steps out: until then he keeps striking.
constexpr float kDodgeFill = 0.45f;
}  // namespace

bool TapHome(Body& body) {
    GamePanelController* game = Panel<GamePanelController>();
    Vector2 point;
    if (game == nullptr || !Pressable(game->btHome.get()) || !ScreenPointOf(game->btHome.get(), point)) return false;
    body.fingers.Tap(point);
    return true;
}

void HuntPlay::Act(Body& body) {
    PlayerController* hero = body.sight.Hero();
    Level* level = body.sight.Location();
    Stick& stick = body.stick;
    if (level == nullptr || level->IsBuilding()) {
        stick.StandStill("waiting for the location");
        return;
    }
    const Vector3 at = hero->transform().position();
    if (body.goals.giveUpHunt) {
        body.goals.Set("the HOME button");
        stick.LetGo();
        TapHome(body);
        return;
    }
    auto* monster = dynamic_cast<EnemyMonster*>(level->GetCurrencyMonster());
    if (monster != nullptr && monster->eventZone && monster->eventZone->gameObject().activeInHierarchy()) {
        if (stick.WalkTo(at, "the finishing zone", monster->eventZone->transform().position(), 0.6f))
            stick.StandStill("the finishing zone");
        return;
    }
    if (monster != nullptr && monster->gameObject().activeInHierarchy() && !monster->IsDead()) {
        // Standing still beats a monster; a hurt hero steps out of a filling telegraph first.
        const HeroStats* stats = hero->HeroStats.get();
        const bool hurt = stats != nullptr && stats->Health * 2 < stats->MaxHealth;
        if (auto* circle = monster->GetComponentInChildren<AttackZoneCircle>();
            circle != nullptr && circle->IsShown() && hurt && circle->FillValue() >= kDodgeFill) {
            const Vector3 centre = circle->attackZoneTransform->position();
            if (FlatDistance(at, centre) < monster->RangeAttack + 0.8f) {
                Vector3 away = at - centre;
                away.y = 0.0f;
                body.goals.Set("out of the circle");
                stick.Steer(IsZero(away) ? -monster->transform().forward() : Normalized(away));
                return;
            }
            stick.StandStill("out of the circle");
            return;
        }
        if (auto* strip = monster->GetComponentInChildren<AttackZoneSlider>();
            strip != nullptr && strip->IsShown() && hurt && strip->FillValue() >= kDodgeFill) {
            const Transform& zone = *strip->attackZoneTransform;
            Vector3 forward = zone.forward();
            forward.y = 0.0f;
            forward = IsZero(forward) ? Vector3(0.0f, 0.0f, 1.0f) : Normalized(forward);
            const Vector3 side(forward.z, 0.0f, -forward.x);
            const float lateral = Dot(at - zone.position(), side);
            if (std::abs(lateral) < 2.2f) {
                body.goals.Set("out of the strip");
                stick.Steer(lateral >= 0.0f ? side : -side);
                return;
            }
            stick.StandStill("out of the strip");
            return;
        }
        // Badly hurt: back off until the health comes back (it does, a moment after the last hit).
        if (stats != nullptr && (retreating_ || stats->Health * 10 < stats->MaxHealth * 3)) {
            retreating_ = stats->Health < stats->MaxHealth;
            if (retreating_) {
                Vector3 away = at - monster->transform().position();
                away.y = 0.0f;
                body.goals.Set("backing off to heal");
                stick.Steer(IsZero(away) ? -monster->transform().forward() : Normalized(away));
                return;
            }
        }
        if (stick.WalkTo(at, "the monster", monster->transform().position(), kFightDistance))
            stick.StandStill("the monster");
        return;
    }
    if (InterestPoint* point = level->CurrrencyInterestPoint.get()) {
        StepTracesInterestPoint* traces = point->StepTraces.get();
        if (traces != nullptr && traces->eventZone && traces->eventZone->gameObject().activeInHierarchy()) {
            if (stick.WalkTo(at, "the point of interest", traces->eventZone->transform().position(),
                             ZoneReach(*traces->eventZone)))
                stick.StandStill("the point of interest");
            return;
        }
    }
    // The arrow at the hero's feet points to the point of interest and then to the marker that
    // runs ahead on the tracks.
    if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get(); arrow != nullptr && arrow->arrowTarget() != nullptr) {
        stick.WalkTo(at, "following the arrow", arrow->arrowTarget()->position(), 0.5f);
        return;
    }
    if (InterestPoint* point = level->CurrrencyInterestPoint.get()) {
        StepTraces* traces = point->StepTraces.get();
        if (traces == nullptr || !traces->IsGenerated) {
            stick.WalkTo(at, "the point of interest", point->transform().position(), 0.8f);
            return;
        }
        const int next = traces->GetLastUpIndex();
        stick.WalkTo(at, "the tracks", traces->GetPathPointVector(next), 0.5f);
        return;
    }
    stick.StandStill("waiting for the hunt");
}

}  // namespace hunt::bot
