#include "app/bot/AutoPlayer.h"

#include <cstdio>

#include "engine/core/Assert.h"
#include "engine/math/Vector.h"
#include "game/hero/PlayerController.h"

namespace hunt {

namespace {
// Seconds of the short walk sideways after a goal got the bot stuck.
constexpr double kDetourSeconds = 2.0;
}  // namespace

AutoPlayer::~AutoPlayer() {
    if (!sight_) return;
    stick_.LetGo();
    fingers_.LetGo();
}

void AutoPlayer::Play(DependencyContainer& game, PlayerStorage& storage, std::vector<Station> stations) {
    HUNT_ASSERT(!sight_, "AutoPlayer::Play: the bot already plays this scene; call Play once after GetSystem");
    sight_ = std::make_unique<bot::Sight>(scene(), game, storage);
    hub_.stations = std::move(stations);
}

void AutoPlayer::Step(FrameStep step) {
    if (step != FrameStep::Camera || !sight_ || !sight_->Playing()) return;
    // Finish last frame's press before anything else.
    if (fingers_.FinishPress()) return;
    bot::Body body{*sight_, goals_, stick_, fingers_, report_};
    Act(body);
}

void AutoPlayer::Act(bot::Body& body) {
    if (fingers_.Waiting()) return;
    if (panels_.Act(body)) return;
    if (stick_.Detouring()) return;
    if (GiveUpIfStuck(body)) return;
    if (sight_->Hero()->CurrencyWorld == WorldType::Hub) {
        hub_.Act(body);
    } else {
        hunt_.Act(body);
    }
}

bool AutoPlayer::GiveUpIfStuck(bot::Body& body) {
    if (goals_.Age() <= giveUpSeconds || goals_.Current().empty()) return false;
    ++report_.stuck;
    const Vector3& target = goals_.target;
    bot::Report::Say("stuck on %s at %.1f %.1f %.1f after %.0f s (%s); trying something else",
                     goals_.Current().c_str(), target.x, target.y, target.z, goals_.Age(),
                     sight_->State(panels_.Open()).c_str());
    const PlayerController* hero = body.sight.Hero();
    // Stuck twice on the same thing out hunting: give the hunt up and go home by the button.
    if (goals_.AvoidedWithin(goals_.Current(), 2.0 * giveUpSeconds) && hero->CurrencyWorld != WorldType::Hub)
        goals_.giveUpHunt = true;
    goals_.Avoid(goals_.Current(), bot::Goals::kSetAsideSeconds);
    // A short walk sideways of where the hero faces gets him off a ledge or out of a corner.
    Vector3 side = hero->transform().right();
    if (report_.stuck % 2 == 0) side = -side;
    side.y = 0.0f;
    stick_.Detour(IsZero(side) ? Vector3(1.0f, 0.0f, 0.0f) : Normalized(side), kDetourSeconds);
    goals_.Drop();
    stick_.ForgetPath();
    return true;
}

std::string AutoPlayer::Describe() const {
    char text[160];
    const int coins = sight_ ? sight_->Coins() : 0;
    std::snprintf(text, sizeof text, "bot: %s, coins %d, tasks done %d, deaths %d",
                  goals_.Current().empty() ? "looking around" : goals_.Current().c_str(), coins, report_.tasksDone,
                  report_.deaths);
    return text;
}

}  // namespace hunt
