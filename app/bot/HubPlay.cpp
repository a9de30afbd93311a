#include "app/bot/HubPlay.h"

#include "app/bot/Goals.h"
#include "app/bot/HuntPlay.h"
#include "app/bot/Report.h"
#include "app/bot/Sight.h"
#include "app/bot/Stick.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyRobber.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/world/Level.h"

namespace hunt::bot {

namespace {
// Metres from a station beyond which the hero is not in the hub.
constexpr float kHubSize = 80.0f;
// Game seconds the hero stands at a tutorial's station before he plays on without it.
constexpr double kTutorialWait = 12.0;
// Coins the smithy's construction costs.
constexpr int kSmithyPrice = 25;
// Coins more than at the last look before the upgrade window is worth opening again.
constexpr int kUpgradeLookCoins = 40;
}  // namespace

const Station* HubPlay::Find(StationKind kind) const {
    for (const Station& s : stations) {
        if (s.kind == kind) return &s;
    }
    return nullptr;
}

bool HubPlay::Visit(Body& body, const Station* s) {
    if (s == nullptr) return false;
    if (body.stick.WalkTo(body.sight.HeroAt(), s->name, s->position, s->radius)) {
        if (body.goals.arrivedAt != s->name) {
            body.goals.arrivedAt = s->name;
            ++body.report.reached;
            Report::Say("reached %s", s->name.c_str());
        }
        body.stick.StandStill(s->name);
    }
    return true;
}

// Far from every station: the hero was left in a location.
void HubPlay::ComeBack(Body& body) {
    body.goals.Set("the HOME button");
    body.stick.LetGo();
    if (TapHome(body)) return;
    // No HOME button out here: the death panel's is the one way back, so meet the monster.
    const Level* level = body.sight.Location();
    const Vector3 at = body.sight.HeroAt();
    const GameObject* enemy =
        level != nullptr && Shown(level->CurrencyMonster) ? level->CurrencyMonster.get() : nullptr;
    if (level != nullptr && enemy == nullptr) {
        // No monster in sight: the nearest robber of a camp will do.
        float best = 1e9f;
        for (const Ref<GameObject>& camp : level->campfireRobbers) {
            if (!Shown(camp)) continue;
            camp->ForEachComponentInChildren<EnemyRobber>([&](const EnemyRobber& robber) {
                const float d = FlatDistance(robber.transform().position(), at);
                if (d < best) {
                    best = d;
                    enemy = &robber.gameObject();
                }
            });
        }
    }
    if (enemy != nullptr && body.stick.WalkTo(at, "the HOME button", enemy->transform().position(), kFightDistance))
        body.stick.StandStill("the HOME button");
}

void HubPlay::Act(Body& body) {
    Goals& goals = body.goals;
    goals.giveUpHunt = false;
    const PlayerData* record = body.sight.Record();
    if (record == nullptr) return;
    const Vector3 at = body.sight.HeroAt();
    bool nearHub = stations.empty();
    for (const Station& s : stations) nearHub = nearHub || FlatDistance(s.position, at) < kHubSize;
    if (!nearHub) {
        ComeBack(body);
        return;
    }
    // The tutorial's arrow leads first while it has a step open.
    if (TutorialArrow* arrow = body.sight.Tutorial();
        arrow != nullptr && arrow->TutorialTarget.get() != nullptr && !goals.Avoided("the tutorial's step")) {
        // The arrow points at the station itself; its zone is beside it.
        const Station* nearest = nullptr;
        for (const Station& s : stations) {
            if (nearest == nullptr || FlatDistance(s.position, arrow->targetPosition) <
                                          FlatDistance(nearest->position, arrow->targetPosition))
                nearest = &s;
        }
        if (nearest != nullptr && FlatDistance(nearest->position, arrow->targetPosition) < 4.0f) {
            // A step the hero cannot do yet (a smithy with no coins to pay) is left for later.
            if (goals.Current() == nearest->name && goals.arrived && goals.Age() > kTutorialWait) {
                Report::Say("the tutorial waits at %s (%s); playing on", nearest->name.c_str(),
                            body.sight.State("").c_str());
                goals.Avoid("the tutorial's step", Goals::kSetAsideSeconds);
                return;
            }
            Visit(body, nearest);
        } else if (body.stick.WalkTo(at, "the tutorial's step", arrow->targetPosition, 1.2f)) {
            body.stick.StandStill("the tutorial's step");
        }
        return;
    }
    const bool smithyBuilt = record->PlayerBuildings.SmithyData.IsBuyed;
    const int coins = body.sight.Coins();
    if (const Station* buyer = Find(StationKind::Buyer); body.sight.Heads() > 0 && !goals.Avoided(buyer ? buyer->name : "")) {
        if (Visit(body, buyer)) return;
    }
    if (const Station* site = Find(StationKind::SmithySite);
        site != nullptr && !smithyBuilt && coins >= kSmithyPrice && !goals.Avoided(site->name)) {
        if (Visit(body, site)) return;
    }
    if (const Station* smithy = Find(StationKind::Smithy);
        smithy != nullptr && smithyBuilt && coins >= goals.upgradesLookedAtCoins + kUpgradeLookCoins &&
        !goals.Avoided(smithy->name)) {
        if (Visit(body, smithy)) return;
    }
    if (record->PlayerWorld.PlayerTasksCount() == 0) {
        if (Visit(body, Find(StationKind::Board))) return;
    }
    // Leaving the zone it stands in lets the teleport's own zone count the arrival fresh.
    Visit(body, Find(StationKind::Teleport));
}

}  // namespace hunt::bot
