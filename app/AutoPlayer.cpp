#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/UIController.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/AttackZoneSlider.h"
#include "game/monsters/EnemyMonster.h"
#include "game/monsters/EnemyRobber.h"
#include "game/player/PlayerStorage.h"
#include "game/tasks/BoardButtonClose.h"
#include "game/tasks/PanelSelectTasks.h"
#include "game/tasks/TaskView.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/ui/ChangeLocationPanel.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/ItemView.h"
#include "game/ui/LevelEndPanel.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/UIDeath.h"
#include "game/ui/UIMiniGame.h"
#include "game/ui/UIUpgradeBuild.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt {
namespace {

// Seconds the screen gets to answer a tap before the next one: cards and buttons grow in over
// about a tenth of a second and the board's camera blends in over half of one.
constexpr double kTapPause = 0.8;
// Seconds an open panel is left alone first, so its camera and slide-in have settled.
constexpr double kPanelSettle = 1.0;
// Seconds a goal that got the bot stuck is set aside.
constexpr double kAvoidSeconds = 40.0;
// Game seconds after the travel screen the hero stands still: the move to the next world is
// 0.4 s after it, and takes 0.3 s.
constexpr double kArrivalSeconds = 1.5;
// Metres from a station beyond which the hero is not in the hub.
constexpr float kHubSize = 80.0f;
// Game seconds the hero stands at a tutorial's station before he plays on without it.
constexpr double kTutorialWait = 12.0;
// Metres an enemy must be away before a revived hero is sent home.
constexpr float kClearDistance = 4.0f;
// Metres from the monster where the hero waits for it: inside every species' reach.
constexpr float kFightDistance = 1.4f;

// How full a telegraph gets before a hurt hero steps out: until then he keeps striking.
constexpr float kDodgeFill = 0.45f;

double Now() { return Time::timeAsDouble; }

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

template <class T>
T* Panel() {
    for (IInterfacePanel* panel : UIController::InterfacePanels()) {
        if (auto* found = dynamic_cast<T*>(panel)) return found;
    }
    return nullptr;
}

// Where a widget sits on the screen (pixels, lower-left origin); false while it is hidden or
// behind the camera.
bool ScreenPointOf(const Component* widget, Vector2& point) {
    if (widget == nullptr || !widget->gameObject().activeInHierarchy()) return false;
    const auto* rect = dynamic_cast<const RectTransform*>(&widget->transform());
    if (rect == nullptr) return false;
    const auto corners = rect->WorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = widget->GetComponentInParent<Canvas>();
    if (canvas != nullptr && canvas->renderMode == RenderMode::WorldSpace) {
        Camera* camera = Camera::main();
        if (camera == nullptr) return false;
        const Vector3 screen = camera->WorldToScreenPoint(centre);
        if (screen.z <= 0.0f) return false;
        point = {screen.x, screen.y};
    } else {
        point = {centre.x, centre.y};
    }
    const Vector2 size = Canvas::ScreenSize();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

bool Pressable(const Button* button) {
    return button != nullptr && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

// The card's buttons grow in from nothing; a button still shrunk away takes no taps.
bool Grown(const Ref<Transform>& container) { return container && container->localScale.x > 0.9f; }

// Metres from a zone's centre that surely count as inside: well within the drawn circle, which a
// prop in its middle may keep the hero from reaching.
float ZoneReach(const BarEventZone& zone) {
    const BarEventTrigger* trigger = zone.eventTrigger.get();
    const SphereCollider* sphere = trigger != nullptr ? trigger->sphereTrigger.get() : nullptr;
    return sphere != nullptr ? std::max(0.5f, sphere->radius * 0.6f) : 0.5f;
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    d.y = 0.0f;
    return Magnitude(d);
}

}  // namespace

void AutoPlayer::OnDisable() {
    Steer(Vector3(0.0f));
    if (lift_) Input::FeedPointer(Input::kMousePointer, liftAt_.x, liftAt_.y, false);
    if (swipeKeyDown_) Input::FeedKey(Key::Space, false);
    lift_ = swipeKeyDown_ = false;
}

void AutoPlayer::Update() {
    if (dependencyContainerSO == nullptr || !dependencyContainerSO->InGame) return;
    if (dependencyContainerSO->PlayerController.get() == nullptr) return;
    // Finish last frame's press before anything else.
    if (lift_) {
        Input::FeedPointer(Input::kMousePointer, liftAt_.x, liftAt_.y, false);
        lift_ = false;
        return;
    }
    if (swipeKeyDown_) {
        Input::FeedKey(Key::Space, false);
        swipeKeyDown_ = false;
        return;
    }
    Act();
}

void AutoPlayer::Act() {
    if (Now() < waitUntil_) return;
    if (ActOnPanels()) return;
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    if (Now() < detourUntil_) {
        Steer(detour_);
        return;
    }
    if (Now() - goalSince_ > giveUpSeconds && !goal_.empty()) {
        ++stuck_;
        std::printf("[%7.2f s] autoplay: stuck on %s at %.1f %.1f %.1f after %.0f s (%s); trying something else\n",
                    Time::unscaledTime, goal_.c_str(), goalAt_.x, goalAt_.y, goalAt_.z, Now() - goalSince_,
                    State().c_str());
        std::fflush(stdout);
        // Stuck twice on the same thing out hunting: give the hunt up and go home by the button.
        for (const auto& [name, until] : avoided_) {
            if (name == goal_ && until > Now() - 2.0 * giveUpSeconds && hero->CurrencyWorld != WorldType::Hub)
                giveUpHunt_ = true;
        }
        avoided_.emplace_back(goal_, Now() + kAvoidSeconds);
        // A short walk sideways of where the hero faces gets him off a ledge or out of a corner.
        Vector3 side = hero->transform().right();
        if (stuck_ % 2 == 0) side = -side;
        side.y = 0.0f;
        detour_ = IsZero(side) ? Vector3(1.0f, 0.0f, 0.0f) : Normalized(side);
        detourUntil_ = Now() + 2.0;
        goal_.clear();
        goalSince_ = Now();
        path_.clear();
        return;
    }
    if (hero->CurrencyWorld == WorldType::Hub) {
        ActInHub();
    } else {
        ActInLocation();
    }
}

// The panels that wait for a tap or a swipe. True while one of them has the screen.
bool AutoPlayer::ActOnPanels() {
    std::string open;
    UIMiniGame* swipe = Panel<UIMiniGame>();
    PanelSelectTasks* board = Panel<PanelSelectTasks>();
    UIUpgradeBuild* upgrades = Panel<UIUpgradeBuild>();
    UIDeath* death = Panel<UIDeath>();
    ResultPanelController* result = Panel<ResultPanelController>();
    LevelEndPanel* levelEnd = Panel<LevelEndPanel>();
    if (swipe != nullptr && Shown(swipe->panelContainer))
        open = "finishing swipe";
    else if (board != nullptr && Shown(board->panelContainer))
        open = "task board";
    else if (upgrades != nullptr && Shown(upgrades->panelContainer))
        open = "upgrade window";
    else if (death != nullptr && Shown(death->panelContainer))
        open = "death panel";
    else if (result != nullptr && Shown(result->panelContainer))
        open = "result panel";
    else if (levelEnd != nullptr && Shown(levelEnd->panelContainer))
        open = "level end panel";

    const bool deathShown = open == "death panel";
    if (deathShown && !deathShown_) ++deaths_;
    deathShown_ = deathShown;
    if (open != "finishing swipe" && swiped_) {
        swiped_ = false;
        ++tasksDone_;
        const PlayerController* hero = dependencyContainerSO->PlayerController.get();
        std::printf("[%7.2f s] autoplay: finished a task in %s (%d done)\n", Time::unscaledTime,
                    EnumTraits<WorldType>::Name(hero->CurrencyWorld), tasksDone_);
        std::fflush(stdout);
    }
    if (open != panel_) {
        panel_ = open;
        panelSince_ = Now();
    }
    if (open.empty()) return false;
    // The hero strikes whatever stands within reach whenever the stick rests, and a strike stops
    // his trip home; a revived hero beside the monster that beat him would never leave. So the
    // stick is held through the death panel and the trip, which moves him all the same.
    const bool goingHome = open == "death panel" || (open == "travelling" && cameFromDeath_);
    if (open == "death panel") cameFromDeath_ = true;
    if (open != "death panel" && open != "travelling") cameFromDeath_ = false;
    Steer(goingHome ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f));
    SetGoal(open);
    if (Now() - panelSince_ < kPanelSettle) return true;

    if (open == "travelling") {
        // Nothing to do but wait.
    } else if (open == "finishing swipe") {
        Swipe();
        swiped_ = true;
    } else if (open == "task board") {
        // A card at the front shows ACCEPT: take it. Otherwise bring a card to the front. With no
        // card left the close button shows.
        Vector2 at;
        std::vector<TaskView*> cards = scene().FindObjectsOfType<TaskView>();
        for (TaskView* card : cards) {
            if (card->IsBusy() && Grown(card->containerAccept) && Pressable(card->buttonAccept.get()) &&
                ScreenPointOf(card->buttonAccept.get(), at)) {
                Tap(at);
                return true;
            }
        }
        const bool tasksFull = playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData &&
                               playerStorageSO->ConcretePlayerData->PlayerWorld.PlayerTasksCount() >= 3;
        if (!tasksFull) {
            for (TaskView* card : cards) {
                if (card->IsBusy() && card->eventTrigger && ScreenPointOf(card->eventTrigger.get(), at)) {
                    Tap(at);
                    return true;
                }
            }
        }
        for (BoardButtonClose* close : scene().FindObjectsOfType<BoardButtonClose>()) {
            if (Pressable(close->buttonClose.get()) && ScreenPointOf(close->buttonClose.get(), at)) {
                Tap(at);
                return true;
            }
        }
        // A card at the front hides the close button: its own close puts it back.
        for (TaskView* card : cards) {
            if (card->IsBusy() && Grown(card->containerClose) && Pressable(card->buttonClose.get()) &&
                ScreenPointOf(card->buttonClose.get(), at)) {
                Tap(at);
                return true;
            }
        }
    } else if (open == "upgrade window") {
        Vector2 at;
        for (ItemView* row : upgrades->itemUpgrades) {
            if (row->IsBusy && !row->isMaxLevel && row->price <= Coins() && Pressable(row->buttonUpgrade.get()) &&
                ScreenPointOf(row->buttonUpgrade.get(), at)) {
                std::printf("[%7.2f s] autoplay: buying an upgrade for %d coins\n", Time::unscaledTime, row->price);
                std::fflush(stdout);
                Tap(at);
                return true;
            }
        }
        upgradeCheckedAtCoins_ = Coins();
        if (Pressable(upgrades->buttonClose.get()) && ScreenPointOf(upgrades->buttonClose.get(), at)) Tap(at);
    } else {
        // These panels move on by themselves; their button only hurries them.
        const Button* button = open == "death panel"    ? death->buttonHome.get()
                               : open == "result panel" ? result->backButton.get()
                                                        : levelEnd->buttonHome.get();
        // Home from the death panel waits until no enemy stands within reach: the revived hero
        // would strike it at once, and a strike cuts his trip home short.
        const bool clear = open != "death panel" || !EnemyNear() || Now() - panelSince_ > 40.0;
        Vector2 at;
        if (Now() - panelSince_ > 4.0 && clear && Pressable(button) && ScreenPointOf(button, at)) Tap(at);
    }
    return true;
}

bool AutoPlayer::EnemyNear() const {
    const PlayerController* hero = dependencyContainerSO->PlayerController.get();
    const LocationController* locations = dependencyContainerSO->LocationController.get();
    const Level* level = locations != nullptr ? locations->CurrencyLevel.get() : nullptr;
    if (hero == nullptr || level == nullptr) return false;
    const Vector3 at = hero->transform().position();
    for (const Ref<GameObject>& enemy : {level->CurrencyMonster, level->CurrencyHelper}) {
        if (Shown(enemy) && FlatDistance(enemy->transform().position(), at) < kClearDistance) return true;
    }
    for (const Ref<GameObject>& camp : level->campfireRobbers) {
        if (!Shown(camp)) continue;
        for (const EnemyRobber* robber : camp->GetComponentsInChildren<EnemyRobber>()) {
            if (FlatDistance(robber->transform().position(), at) < kClearDistance) return true;
        }
    }
    return false;
}

void AutoPlayer::ActInLocation() {
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    LocationController* locations = dependencyContainerSO->LocationController.get();
    Level* level = locations != nullptr ? locations->CurrencyLevel.get() : nullptr;
    if (level == nullptr || level->IsBuilding()) {
        StandStill("waiting for the location");
        return;
    }
    const Vector3 at = hero->transform().position();
    if (giveUpHunt_) {
        GamePanelController* game = Panel<GamePanelController>();
        Vector2 point;
        SetGoal("the HOME button");
        Steer(Vector3(0.0f));
        if (game != nullptr && Pressable(game->btHome.get()) && ScreenPointOf(game->btHome.get(), point)) Tap(point);
        return;
    }
    auto* monster = dynamic_cast<EnemyMonster*>(level->GetCurrencyMonster());
    if (monster != nullptr && monster->eventZone && monster->eventZone->gameObject().activeInHierarchy()) {
        if (WalkTo("the finishing zone", monster->eventZone->transform().position(), 0.6f))
            StandStill("the finishing zone");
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
                SetGoal("out of the circle");
                Steer(IsZero(away) ? -monster->transform().forward() : Normalized(away));
                return;
            }
            StandStill("out of the circle");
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
                SetGoal("out of the strip");
                Steer(lateral >= 0.0f ? side : -side);
                return;
            }
            StandStill("out of the strip");
            return;
        }
        // Badly hurt: back off until the health comes back (it does, a moment after the last hit).
        if (stats != nullptr && (retreating_ || stats->Health * 10 < stats->MaxHealth * 3)) {
            retreating_ = stats->Health < stats->MaxHealth;
            if (retreating_) {
                Vector3 away = at - monster->transform().position();
                away.y = 0.0f;
                SetGoal("backing off to heal");
                Steer(IsZero(away) ? -monster->transform().forward() : Normalized(away));
                return;
            }
        }
        if (WalkTo("the monster", monster->transform().position(), kFightDistance)) StandStill("the monster");
        return;
    }
    if (InterestPoint* point = level->CurrrencyInterestPoint.get()) {
        StepTracesInterestPoint* traces = point->StepTraces.get();
        if (traces != nullptr && traces->eventZone && traces->eventZone->gameObject().activeInHierarchy()) {
            if (WalkTo("the point of interest", traces->eventZone->transform().position(),
                       ZoneReach(*traces->eventZone)))
                StandStill("the point of interest");
            return;
        }
    }
    // The arrow at the hero's feet points to the point of interest and then to the marker that
    // runs ahead on the tracks.
    if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get(); arrow != nullptr && arrow->arrowTarget() != nullptr) {
        WalkTo("following the arrow", arrow->arrowTarget()->position(), 0.5f);
        return;
    }
    if (InterestPoint* point = level->CurrrencyInterestPoint.get()) {
        StepTraces* traces = point->StepTraces.get();
        if (traces == nullptr || !traces->IsGenerated) {
            WalkTo("the point of interest", point->transform().position(), 0.8f);
            return;
        }
        const int next = traces->GetLastUpIndex();
        WalkTo("the tracks", traces->GetPathPointVector(next), 0.5f);
        return;
    }
    StandStill("waiting for the hunt");
}

void AutoPlayer::ActInHub() {
    giveUpHunt_ = false;
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return;
    const PlayerData& record = *playerStorageSO->ConcretePlayerData;
    auto station = [this](StationKind kind) -> const Station* {
        for (const Station& s : stations) {
            if (s.kind == kind) return &s;
        }
        return nullptr;
    };
    auto visit = [this](const Station* s) {
        if (s == nullptr) return false;
        if (WalkTo(s->name, s->position, s->radius)) {
            if (arrivedAt_ != s->name) {
                arrivedAt_ = s->name;
                ++reached_;
                std::printf("[%7.2f s] autoplay: reached %s\n", Time::unscaledTime, s->name.c_str());
                std::fflush(stdout);
            }
            StandStill(s->name);
        }
        return true;
    };
    // Far from every station: the hero was left in a location; the HOME button brings him back.
    const Vector3 at = dependencyContainerSO->PlayerController->transform().position();
    bool nearHub = stations.empty();
    for (const Station& s : stations) nearHub = nearHub || FlatDistance(s.position, at) < kHubSize;
    if (!nearHub) {
        GamePanelController* game = Panel<GamePanelController>();
        Vector2 point;
        SetGoal("the HOME button");
        Steer(Vector3(0.0f));
        if (game != nullptr && Pressable(game->btHome.get()) && ScreenPointOf(game->btHome.get(), point)) {
            Tap(point);
            return;
        }
        // No HOME button out here: the death panel's is the one way back, so meet the monster.
        const LocationController* locations = dependencyContainerSO->LocationController.get();
        const Level* level = locations != nullptr ? locations->CurrencyLevel.get() : nullptr;
        const GameObject* enemy =
            level != nullptr && Shown(level->CurrencyMonster) ? level->CurrencyMonster.get() : nullptr;
        if (level != nullptr && enemy == nullptr) {
            // No monster in sight: the nearest robber of a camp will do.
            float best = 1e9f;
            for (const Ref<GameObject>& camp : level->campfireRobbers) {
                if (!Shown(camp)) continue;
                for (const EnemyRobber* robber : camp->GetComponentsInChildren<EnemyRobber>()) {
                    const float d = FlatDistance(robber->transform().position(), at);
                    if (d < best) {
                        best = d;
                        enemy = &robber->gameObject();
                    }
                }
            }
        }
        if (enemy != nullptr && WalkTo("the HOME button", enemy->transform().position(), kFightDistance))
            StandStill("the HOME button");
        return;
    }
    // The tutorial's arrow leads first while it has a step open.
    if (TutorialArrow* arrow = dependencyContainerSO->TutorialArrow.get();
        arrow != nullptr && arrow->TutorialTarget.get() != nullptr && !Avoided("the tutorial's step")) {
        // The arrow points at the station itself; its zone is beside it.
        const Station* nearest = nullptr;
        for (const Station& s : stations) {
            if (nearest == nullptr || FlatDistance(s.position, arrow->targetPosition) <
                                          FlatDistance(nearest->position, arrow->targetPosition))
                nearest = &s;
        }
        if (nearest != nullptr && FlatDistance(nearest->position, arrow->targetPosition) < 4.0f) {
            // A step the hero cannot do yet (a smithy with no coins to pay) is left for later.
            if (goal_ == nearest->name && arrived_ && Now() - goalSince_ > kTutorialWait) {
                std::printf("[%7.2f s] autoplay: the tutorial waits at %s (%s); playing on\n", Time::unscaledTime,
                            nearest->name.c_str(), State().c_str());
                std::fflush(stdout);
                avoided_.emplace_back("the tutorial's step", Now() + kAvoidSeconds);
                return;
            }
            visit(nearest);
        } else if (WalkTo("the tutorial's step", arrow->targetPosition, 1.2f)) {
            StandStill("the tutorial's step");
        }
        return;
    }
    const bool smithyBuilt = record.PlayerBuildings.SmithyData.IsBuyed;
    const int coins = Coins();
    if (Heads() > 0 && !Avoided(station(StationKind::Buyer) ? station(StationKind::Buyer)->name : "")) {
        if (visit(station(StationKind::Buyer))) return;
    }
    if (const Station* site = station(StationKind::SmithySite);
        site != nullptr && !smithyBuilt && coins >= 25 && !Avoided(site->name)) {
        if (visit(site)) return;
    }
    if (const Station* smithy = station(StationKind::Smithy);
        smithy != nullptr && smithyBuilt && coins >= upgradeCheckedAtCoins_ + 40 && !Avoided(smithy->name)) {
        if (visit(smithy)) return;
    }
    if (record.PlayerWorld.PlayerTasksCount() == 0) {
        if (visit(station(StationKind::Board))) return;
    }
    // Leaving the zone it stands in lets the teleport's own zone count the arrival fresh.
    visit(station(StationKind::Teleport));
}

bool AutoPlayer::WalkTo(const std::string& goal, const Vector3& to, float radius) {
    SetGoal(goal);
    goalAt_ = to;
    const Vector3 at = dependencyContainerSO->PlayerController->transform().position();
    // Once there, the hero keeps standing until the goal is clearly away: a monster that shuffles
    // or a marker that creeps does not start him walking every other frame.
    const bool there = arrived_ && goal == arrivedGoal_;
    if (FlatDistance(at, to) <= radius + (there ? 0.6f : 0.0f)) {
        arrived_ = true;
        arrivedGoal_ = goal;
        return true;
    }
    arrived_ = false;
    if (arrivedAt_ == goal) arrivedAt_.clear();
    // A path is asked for again when the goal moves or now and then, as a player looks again.
    if (FlatDistance(to, pathTo_) > 1.0f || Now() - pathAt_ > 2.0) {
        path_ = NavMesh::CalculatePath(at, to, NavMesh::AllAreas);
        pathTo_ = to;
        pathAt_ = Now();
        corner_ = 0;
    }
    Vector3 target = to;
    while (corner_ < path_.size()) {
        if (FlatDistance(path_[corner_], at) > 0.4f) {
            target = path_[corner_];
            break;
        }
        ++corner_;
    }
    Vector3 direction = target - at;
    direction.y = 0.0f;
    Steer(IsZero(direction) ? Vector3(0.0f) : Normalized(direction));
    return false;
}

void AutoPlayer::StandStill(const std::string& goal) {
    SetGoal(goal);
    Steer(Vector3(0.0f));
}

void AutoPlayer::SetGoal(const std::string& goal) {
    if (goal == goal_) return;
    goal_ = goal;
    goalSince_ = Now();
}

bool AutoPlayer::Avoided(const std::string& goal) const {
    for (const auto& [name, until] : avoided_) {
        if (name == goal && Now() < until) return true;
    }
    return false;
}

void AutoPlayer::Steer(const Vector3& worldDirection) {
    // The hero steers relative to the camera, so the stick is the direction in the camera's
    // ground axes: right is +X of the stick, away from the camera is +Y.
    Camera* camera = Camera::main();
    Vector2 stick{0.0f};
    if (camera != nullptr && !IsZero(worldDirection)) {
        Vector3 right = camera->transform().right();
        Vector3 forward = camera->transform().forward();
        right.y = 0.0f;
        forward.y = 0.0f;
        stick = {Dot(worldDirection, Normalized(right)), Dot(worldDirection, Normalized(forward))};
    }
    Input::FeedAxis(GamepadAxis::LeftX, stick.x);
    Input::FeedAxis(GamepadAxis::LeftY, stick.y);
}

void AutoPlayer::Tap(const Vector2& screen) {
    Input::FeedPointer(Input::kMousePointer, screen.x, screen.y, true);
    Input::FeedPointer(Input::kMousePointer, screen.x, screen.y, false);
    lift_ = false;
    liftAt_ = screen;
    waitUntil_ = Now() + kTapPause;
}

void AutoPlayer::Swipe() {
    Input::FeedKey(Key::Space, true);
    swipeKeyDown_ = true;
    waitUntil_ = Now() + kTapPause;
}

int AutoPlayer::Coins() const {
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return 0;
    return playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin);
}

int AutoPlayer::Heads() const {
    if (playerStorageSO == nullptr || !playerStorageSO->ConcretePlayerData) return 0;
    return playerStorageSO->ConcretePlayerData->PlayerInventory.GetResourceCountByTypes(
        {ResourceType::Wolf_Head, ResourceType::Deer_Head, ResourceType::Cyclop_Head, ResourceType::Demon_Head});
}

std::string AutoPlayer::State() const {
    char text[256];
    const PlayerController* hero = dependencyContainerSO->PlayerController.get();
    const Vector3 at = hero != nullptr ? hero->transform().position() : Vector3(0.0f);
    const int tasks = playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData
                          ? playerStorageSO->ConcretePlayerData->PlayerWorld.PlayerTasksCount()
                          : 0;
    std::snprintf(text, sizeof text, "in %s, panel %s, hero at %.1f %.1f %.1f, coins %d, heads %d, tasks held %d",
                  hero != nullptr ? EnumTraits<WorldType>::Name(hero->CurrencyWorld) : "?",
                  panel_.empty() ? "game" : panel_.c_str(), at.x, at.y, at.z, Coins(), Heads(), tasks);
    return text;
}

std::string AutoPlayer::Describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "bot: %s, coins %d, tasks done %d, deaths %d",
                  goal_.empty() ? "looking around" : goal_.c_str(), Coins(), tasksDone_, deaths_);
    return text;
}

}  // namespace hunt
