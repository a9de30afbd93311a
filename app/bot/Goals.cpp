/*
 * Times the current goal and keeps set-aside goals with their expiry times; expired entries stay
 * listed, which AvoidedWithin() relies on.
 */
#include "app/bot/Goals.h"

#include "app/bot/Sight.h"

namespace hunt::bot {

double Goals::Age() const { return Now() - since_; }

void Goals::Set(std::string_view goal) {
    if (goal == goal_) return;
    goal_ = goal;
    since_ = Now();
}

void Goals::Drop() {
    goal_.clear();
    since_ = Now();
}

void Goals::Avoid(const std::string& goal, double seconds) { avoided_.emplace_back(goal, Now() + seconds); }

bool Goals::Avoided(const std::string& goal) const {
    for (const auto& [name, until] : avoided_) {
        if (name == goal && Now() < until) return true;
    }
    return false;
}

// Counts from the expiry: a goal set aside at 100 s for 40 s matches a 90 s window until 230 s.
bool Goals::AvoidedWithin(const std::string& goal, double seconds) const {
    for (const auto& [name, until] : avoided_) {
        if (name == goal && until > Now() - seconds) return true;
    }
    return false;
}

}  // namespace hunt::bot
