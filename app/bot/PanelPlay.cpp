#include "app/bot/PanelPlay.h"

#include <vector>

#include "app/bot/Fingers.h"
#include "app/bot/Goals.h"
#include "app/bot/Report.h"
#include "app/bot/Sight.h"
#include "app/bot/Stick.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/hero/PlayerController.h"
#include "game/tasks/BoardButtonClose.h"
#include "game/tasks/PanelSelectTasks.h"
#include "game/tasks/TaskView.h"
#include "game/ui/ItemView.h"
#include "game/ui/LevelEndPanel.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/UIDeath.h"
#include "game/ui/UIMiniGame.h"
#include "game/ui/UIUpgradeBuild.h"

namespace hunt::bot {

namespace {
// Seconds an open panel is left alone first, so its camera and slide-in have settled.
constexpr double kPanelSettle = 1.0;
// Metres an enemy must be away before a revived hero is sent home.
constexpr float kClearDistance = 4.0f;
// Tasks the board lets a hunter hold at once.
constexpr int kTasksHeldMost = 3;
}  // namespace

PanelPlay::Screen PanelPlay::Look() {
    const UIMiniGame* swipe = Panel<UIMiniGame>();
    const PanelSelectTasks* board = Panel<PanelSelectTasks>();
    const UIUpgradeBuild* upgrades = Panel<UIUpgradeBuild>();
    const UIDeath* death = Panel<UIDeath>();
    const ResultPanelController* result = Panel<ResultPanelController>();
    const LevelEndPanel* levelEnd = Panel<LevelEndPanel>();
    if (swipe != nullptr && Shown(swipe->panelContainer)) return Screen::Swipe;
    if (board != nullptr && Shown(board->panelContainer)) return Screen::Board;
    if (upgrades != nullptr && Shown(upgrades->panelContainer)) return Screen::Upgrades;
    if (death != nullptr && Shown(death->panelContainer)) return Screen::Death;
    if (result != nullptr && Shown(result->panelContainer)) return Screen::Result;
    if (levelEnd != nullptr && Shown(levelEnd->panelContainer)) return Screen::LevelEnd;
    return Screen::Game;
}

const char* PanelPlay::Name(Screen screen) {
    switch (screen) {
        case Screen::Game:
            return "";
        case Screen::Swipe:
            return "finishing swipe";
        case Screen::Board:
            return "task board";
        case Screen::Upgrades:
            return "upgrade window";
        case Screen::Death:
            return "death panel";
        case Screen::Result:
            return "result panel";
        case Screen::LevelEnd:
            return "level end panel";
    }
    return "";
}

bool PanelPlay::Act(Body& body) {
    const Screen open = Look();
    const bool deathShown = open == Screen::Death;
    if (deathShown && !deathShown_) ++body.report.deaths;
    deathShown_ = deathShown;
    if (open != Screen::Swipe && swiped_) {
        swiped_ = false;
        ++body.report.tasksDone;
        const PlayerController* hero = body.sight.Hero();
        Report::Say("finished a task in %s (%d done)", EnumTraits<WorldType>::Name(hero->CurrencyWorld),
                    body.report.tasksDone);
    }
    if (open != shown_) {
        shown_ = open;
        open_ = Name(open);
        openSince_ = Now();
    }
    if (open == Screen::Game) return false;
    // The hero strikes whatever stands within reach whenever the stick rests, and a strike stops
    // his trip home; a revived hero beside the monster that beat him would never leave. So the
    // stick is held through the death panel, which moves him all the same.
    body.stick.Steer(open == Screen::Death ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f));
    body.goals.Set(open_);
    if (Now() - openSince_ < kPanelSettle) return true;

    if (open == Screen::Swipe) {
        body.fingers.Swipe();
        swiped_ = true;
    } else if (open == Screen::Board) {
        AnswerBoard(body);
    } else if (open == Screen::Upgrades) {
        AnswerUpgrades(body);
    } else {
        // These panels move on by themselves; their button only hurries them.
        const Button* button = open == Screen::Death    ? Panel<UIDeath>()->buttonHome.get()
                               : open == Screen::Result ? Panel<ResultPanelController>()->backButton.get()
                                                        : Panel<LevelEndPanel>()->buttonHome.get();
        // Home from the death panel waits until no enemy stands within reach: the revived hero
        // would strike it at once, and a strike cuts his trip home short.
        const bool clear = open != Screen::Death || !body.sight.EnemyNear(kClearDistance) || Now() - openSince_ > 40.0;
        Vector2 at;
        if (Now() - openSince_ > 4.0 && clear && Pressable(button) && ScreenPointOf(button, at)) body.fingers.Tap(at);
    }
    return true;
}

void PanelPlay::AnswerBoard(Body& body) {
    // A card at the front shows ACCEPT: take it. Otherwise bring a card to the front. With no
    // card left the close button shows.
    Vector2 at;
    const Scene& scene = body.sight.scene();
    const std::vector<TaskView*>& cards = cards_.Found(scene);
    for (TaskView* card : cards) {
        if (card->IsBusy() && Grown(card->containerAccept) && Pressable(card->buttonAccept.get()) &&
            ScreenPointOf(card->buttonAccept.get(), at)) {
            body.fingers.Tap(at);
            return;
        }
    }
    if (body.sight.TasksHeld() < kTasksHeldMost) {
        for (TaskView* card : cards) {
            if (card->IsBusy() && card->eventTrigger && ScreenPointOf(card->eventTrigger.get(), at)) {
                body.fingers.Tap(at);
                return;
            }
        }
    }
    for (BoardButtonClose* close : closes_.Found(scene)) {
        if (Pressable(close->buttonClose.get()) && ScreenPointOf(close->buttonClose.get(), at)) {
            body.fingers.Tap(at);
            return;
        }
    }
    // A card at the front hides the close button: its own close puts it back.
    for (TaskView* card : cards) {
        if (card->IsBusy() && Grown(card->containerClose) && Pressable(card->buttonClose.get()) &&
            ScreenPointOf(card->buttonClose.get(), at)) {
            body.fingers.Tap(at);
            return;
        }
    }
}

void PanelPlay::AnswerUpgrades(Body& body) {
    UIUpgradeBuild* upgrades = Panel<UIUpgradeBuild>();
    const int coins = body.sight.Coins();
    Vector2 at;
    for (ItemView* row : upgrades->itemUpgrades) {
        if (row->IsBusy && !row->isMaxLevel && row->price <= coins && Pressable(row->buttonUpgrade.get()) &&
            ScreenPointOf(row->buttonUpgrade.get(), at)) {
            Report::Say("buying an upgrade for %d coins", row->price);
            body.fingers.Tap(at);
            return;
        }
    }
    body.goals.upgradesLookedAtCoins = coins;
    if (Pressable(upgrades->buttonClose.get()) && ScreenPointOf(upgrades->buttonClose.get(), at)) body.fingers.Tap(at);
}

}  // namespace hunt::bot
