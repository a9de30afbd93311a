// The bot of `--autoplay`: plays the game from whatever record it finds, through the input a
// person gives. It steers with the gamepad stick, taps cards and buttons where they are on the
// screen and swipes with the swipe key; it reads only what a player sees (the tutorial arrow, the
// open panel, the HUD's coins and heads, the tracks' marker, the monster and its telegraphs, the
// finishing zone). PanelPlay answers the panels, HubPlay plays the village, HuntPlay the hunts.
//
// Lifecycle: a scene system, not an object of the scene: a run with the bot holds the very objects
// (and object ids, which seed the particle effects) that its replay without the bot holds. The app
// makes it with Scene::GetSystem after the game scene is built and calls Play() once. It acts in
// the camera step, when the frame stands as it is drawn, so what it feeds belongs to the next
// frame, as a player's input does. It finds what it reads through the scene every frame, so it
// survives the hero being moved or the location rebuilt. A goal not reached in its time is
// reported with the game's state and set aside for a while, so a run never hangs on one goal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/bot/Fingers.h"
#include "app/bot/Goals.h"
#include "app/bot/HubPlay.h"
#include "app/bot/HuntPlay.h"
#include "app/bot/PanelPlay.h"
#include "app/bot/Report.h"
#include "app/bot/Sight.h"
#include "app/bot/Station.h"
#include "app/bot/Stick.h"
#include "engine/core/SceneSystem.h"

namespace hunt {

class DependencyContainer;
class PlayerStorage;

class AutoPlayer : public SceneSystem {
public:
    using StationKind = bot::StationKind;
    using Station = bot::Station;

    explicit AutoPlayer(Scene& scene) : SceneSystem(scene) {}
    /// Rests the stick and lets go of the swipe key: nothing stays held after the bot.
    ~AutoPlayer() override;

    /// Starts playing the game of `game` and `storage` (both outlive the scene); `stations` are
    /// the hub's, as a player learns them.
    void Play(DependencyContainer& game, PlayerStorage& storage, std::vector<Station> stations);

    float giveUpSeconds = 45.0f;  ///< game seconds on one goal before it counts as stuck

    /// Hub stations whose zone the hero reached (each arrival once).
    int reachedCount() const { return report_.reached; }
    int tasksDone() const { return report_.tasksDone; }
    int deaths() const { return report_.deaths; }
    int stuckCount() const { return report_.stuck; }
    const std::string& currentGoal() const { return goals_.Current(); }
    /// One line for the progress report: what the bot does, coins, tasks done, deaths.
    std::string Describe() const;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "AutoPlayer"; }

private:
    void Act(bot::Body& body);
    bool GiveUpIfStuck(bot::Body& body);

    std::unique_ptr<bot::Sight> sight_;
    bot::Goals goals_;
    bot::Stick stick_{goals_};
    bot::Fingers fingers_;
    bot::Report report_;
    bot::PanelPlay panels_;
    bot::HubPlay hub_;
    bot::HuntPlay hunt_;
};

}  // namespace hunt
