// Which value of the "Run_Variant" or "Idle_Variant" animation parameter selects a pose.
#pragma once

namespace hunt {

struct AnimationSetValue {
    enum class AnimationType {
        Default = 0,
        Run_Sword = 1,
        Run_Dandruff = 2,
        Idle_Weapon = 3,
        Idle_Dizzy = 4,
        Idle_Dandruff = 5,
    };

    AnimationType SetAnimationType = AnimationType::Default;
    float KeyValue = 0.0f;
};

}  // namespace hunt
