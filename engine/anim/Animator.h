// Animation parameters of one character: floats, ints, bools and triggers looked up by name.
//
// Game logic writes the parameters ("Speed", "Attack", "Death", ...) and never depends on a pose;
// the renderer's CharacterPose reads them to pose the model procedurally. A trigger stays set until
// something consumes it (ConsumeTrigger, what a pose does when it starts the move the trigger asks
// for) or ResetTrigger clears it.
//
// Lifecycle: a plain component. Parameters may be declared up front with Add* (their default is
// what Rebind() goes back to); Set* on an unknown name declares it with the type it is set as, so
// game code that only ever sets parameters works without declaring them. Reading an unknown name
// gives the type's zero value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace hunt {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0.0f;         ///< current value (ints and bools stored as 0/1/n)
    float defaultValue = 0.0f;  ///< what Rebind() restores
};

class Animator : public Component {
public:
    /// Room made up front: a character's parameters are first set in play (a monster's first
    /// attack), and growing the list then would allocate in the middle of a hunt.
    static constexpr std::size_t kReservedParameters = 16;

    Animator() { parameters_.reserve(kReservedParameters); }

    /// Playback speed of the poses, 1 = normal, 0 = frozen. Never negative.
    float speed = 1.0f;

    // ---- declaring ----
    void AddFloat(std::string_view name, float defaultValue = 0.0f);
    void AddInteger(std::string_view name, int defaultValue = 0);
    void AddBool(std::string_view name, bool defaultValue = false);
    void AddTrigger(std::string_view name);

    // ---- writing and reading ----
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Whether the trigger is set (not consumed yet).
    bool GetTrigger(std::string_view name) const;
    /// Clears the trigger and says whether it was set: the pose calls this when it starts the move.
    bool ConsumeTrigger(std::string_view name);

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    /// Back to the default state: every parameter to its default, triggers cleared, and the poses
    /// restart (rebindCount() changes so a pose knows to drop its running moves).
    void Rebind();
    std::uint32_t rebindCount() const { return rebindCount_; }

    const char* TypeName() const override { return "Animator"; }

private:
    AnimatorParameter* Find(std::string_view name);
    const AnimatorParameter* Find(std::string_view name) const;
    /// The parameter of that name, declared with `type` when missing. A parameter set as a
    /// different type than it was declared with is a programmer error.
    AnimatorParameter& Obtain(std::string_view name, AnimatorParameterType type);

    std::vector<AnimatorParameter> parameters_;
    std::uint32_t rebindCount_ = 0;
};

}  // namespace hunt
