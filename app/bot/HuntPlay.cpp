#include "app/bot/HuntPlay.h"

#include <cmath>

#include "app/bot/Fingers.h"
#include "app/bot/Goals.h"
#include "app/bot/Sight.h"
#include "app/bot/Stick.h"
#include "app/bot/Telegraph.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/monsters/EnemyMonster.h"
#include "game/monsters/EnemyRobber.h"
#include "game/resources/PickUpResource.h"
#include "game/ui/GamePanelController.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt::bot {

namespace {
// How full a telegraph gets before a hale hero steps out of it: until then he keeps striking.
constexpr float kDodgeFill = 0.4f;
// Metres beyond a telegraph's drawn edge that count as out of it: the hero's body and a margin.
constexpr float kDodgeMargin = 0.7f;
// Metres from a robber within which he strikes the hero, and the hero him.
constexpr float kRobberReach = 2.2f;
// Metres within which a coin on the ground is worth the walk.
constexpr float kCoinSightDistance = 12.0f;
}  // namespace

bool TapHome(Body& body) {
    GamePanelController* game = Panel<GamePanelController>();
    Vector2 point;
    if (game == nullptr || !Pressable(game->btHome.get()) || !ScreenPointOf(game->btHome.get(), point)) return false;
    body.fingers.Tap(point);
    return true;
}

void HuntPlay::Fight(Body& body, EnemyMonster& enemy) {
    Stick& stick = body.stick;
    const PlayerController* hero = body.sight.Hero();
    const Vector3 at = hero->transform().position();
    const Vector3 enemyAt = enemy.transform().position();
    const HeroStats* stats = hero->HeroStats.get();
    const bool hurt = stats != nullptr && stats->Health * 2 < stats->MaxHealth;
    // A telegraph the hero stands in while it winds up: out of it by the nearest edge, and back to
    // the fight once it is gone. A hale hero lets it fill a little first, striking on; one fading
    // out after its blow is no threat any more.
    std::vector<Telegraph> shown = Telegraph::Shown(body.sight.scene(), telegraphs_);
    const Telegraph* threat = nullptr;
    for (const Telegraph& warning : shown) {
        if (!warning.Covers(at, kDodgeMargin)) continue;
        const bool windingUp = warning.fill < 1.0f && warning.fill > FillBefore(warning);
        const bool due = hurt || warning.fill >= kDodgeFill;
        if ((windingUp && due) || (dodging_ && warning.fill > 0.0f)) {
            threat = &warning;
            break;
        }
    }
    lastSeen_ = std::move(shown);
    dodging_ = threat != nullptr;
    if (threat != nullptr) {
        body.goals.Set(threat->shape == Telegraph::Shape::Circle ? "out of the circle" : "out of the strip");
        stick.Steer(threat->WayOut(at, kDodgeMargin, enemyAt));
        return;
    }
    // Badly hurt: back off until the health comes back (it does, a moment after the last hit).
    if (stats != nullptr && (retreating_ || stats->Health * 10 < stats->MaxHealth * 3)) {
        retreating_ = stats->Health < stats->MaxHealth;
        if (retreating_) {
            Vector3 away = at - enemyAt;
            away.y = 0.0f;
            body.goals.Set("backing off to heal");
            stick.Steer(IsZero(away) ? -enemy.transform().forward() : Normalized(away));
            return;
        }
    }
    const char* goal = enemy.gameObject().name.rfind("Helper", 0) == 0 ? "the helper" : "the monster";
    if (stick.WalkTo(at, goal, enemyAt, kFightDistance)) stick.StandStill(goal);
}

const EnemyRobber* HuntPlay::RobberUpon(Body& body) {
    const Level* level = body.sight.Location();
    const Vector3 at = body.sight.HeroAt();
    for (const EnemyRobber* robber : robbers_.InShownCamps(body.sight.scene(), level->campfireRobbers)) {
        if (!robber->IsDead() && FlatDistance(robber->transform().position(), at) < kRobberReach) return robber;
    }
    return nullptr;
}

float HuntPlay::FillBefore(const Telegraph& warning) const {
    for (const Telegraph& seen : lastSeen_) {
        if (seen.shape == warning.shape && FlatDistance(seen.centre, warning.centre) < 0.5f) return seen.fill;
    }
    return 0.0f;
}

const PickUpObject* HuntPlay::CoinInSight(Body& body) {
    const PlayerController* hero = body.sight.Hero();
    const Vector3 at = hero->transform().position();
    const PickUpObject* nearest = nullptr;
    coins_.ForEachShown(body.sight.scene(), [&](const PickUpResource& coin) {
        if (!coin.canPickUp || coin.WorldType != hero->CurrencyWorld) return;
        const float d = FlatDistance(coin.transform().position(), at);
        if (d < kCoinSightDistance && (nearest == nullptr || d < FlatDistance(nearest->transform().position(), at)))
            nearest = &coin;
    });
    return nearest;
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
    // A robber upon the hero: walking, the hero does not strike, so stand and beat him first.
    if (const EnemyRobber* robber = RobberUpon(body); robber != nullptr) {
        stick.StandStill("the robbers");
        return;
    }
    // The finishing zone shows once the monster and its helper are both down: fight whichever of
    // them still stands nearest.
    EnemyMonster* enemy = nullptr;
    for (const Ref<GameObject>& object : {level->CurrencyMonster, level->CurrencyHelper}) {
        auto* candidate = Shown(object) ? object->GetComponent<EnemyMonster>() : nullptr;
        if (candidate == nullptr || candidate->IsDead()) continue;
        if (enemy == nullptr || FlatDistance(candidate->transform().position(), at) <
                                    FlatDistance(enemy->transform().position(), at))
            enemy = candidate;
    }
    if (enemy != nullptr) {
        Fight(body, *enemy);
        return;
    }
    if (const PickUpObject* coin = CoinInSight(body)) {
        stick.WalkTo(at, "a coin", coin->transform().position(), 0.3f);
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
        StepTracesInterestPoint* traces = point->StepTraces.get();
        if (traces == nullptr || !traces->IsGenerated) {
            // The zone's place, not the model's middle, which its obstacle keeps the hero out of.
            const Vector3 to = traces != nullptr && traces->eventZone ? traces->eventZone->transform().position()
                                                                      : point->transform().position();
            stick.WalkTo(at, "the point of interest", to, 0.8f);
            return;
        }
        const int next = traces->GetLastUpIndex();
        stick.WalkTo(at, "the tracks", traces->GetPathPointVector(next), 0.5f);
        return;
    }
    stick.StandStill("waiting for the hunt");
}

}  // namespace hunt::bot
