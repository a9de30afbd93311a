// Timing and strength of one attack animation of the hero (editor list of AnimationController).
#pragma once

#include <vector>

namespace hunt {

enum class AttackType { Default = 0, Heavy_01 = 1, Heavy_02 = 2, Heavy_03 = 3 };

struct AttackAnimationSet {
    hunt::AttackType AttackType = hunt::AttackType::Default;
    float DelayToDamage = 0.3f;     ///< seconds from the start of the attack to its damage moment
    float AttackDuration = 0.8f;    ///< seconds, the whole attack; >= DelayToDamage
    float DamageMultiplier = 1.0f;  ///< factor on the attack force
    /// Values of "Attack_Type" one of which is drawn per attack; at least one.
    std::vector<float> Keys{0.0f};
};

}  // namespace hunt
