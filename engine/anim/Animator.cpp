/*
 * Keeps an animator's named parameters, floats, ints, bools and triggers alike, in one list where
 * each value is held as a float. Add and Set calls go through Obtain, which creates a missing
 * parameter, while the Get calls, ResetTrigger and ConsumeTrigger go through Find and never add
 * one. A parameter's type is fixed by the call that first names it. Rebind returns the whole list
 * to its defaults.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Assert.h"

namespace hunt {

namespace {
const char* TypeLabel(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}
}  // namespace

// Linear search by exact name. The pointer leads into parameters_, so use it before another
// Obtain, which may append to the list.
AnimatorParameter* Animator::Find(std::string_view name) {
    for (auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const AnimatorParameter* Animator::Find(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// On a type mismatch the parameter keeps its declared type. If the assert lets execution go on,
// the caller gets the existing entry and writes to it.
AnimatorParameter& Animator::Obtain(std::string_view name, AnimatorParameterType type) {
    if (AnimatorParameter* found = Find(name)) {
        if (found->type != type) {
            // A string_view need not end in a null character, so the length is passed along with
            // the data.
            std::fprintf(stderr, "Animator parameter '%.*s' is a %s, used as a %s\n", static_cast<int>(name.size()),
                         name.data(), TypeLabel(found->type), TypeLabel(type));
            HUNT_ASSERT(false, "use the Set/Get call that matches the parameter's declared type");
        }
        return *found;
    }
    parameters_.push_back(AnimatorParameter{std::string(name), type, 0.0f, 0.0f});
    return parameters_.back();
}

void Animator::AddFloat(std::string_view name, float defaultValue) {
    auto& p = Obtain(name, AnimatorParameterType::Float);
    // Adding a name that exists already overwrites both its current value and its default.
    p.value = p.defaultValue = defaultValue;
}
void Animator::AddInteger(std::string_view name, int defaultValue) {
    auto& p = Obtain(name, AnimatorParameterType::Int);
    p.value = p.defaultValue = static_cast<float>(defaultValue);
}
void Animator::AddBool(std::string_view name, bool defaultValue) {
    auto& p = Obtain(name, AnimatorParameterType::Bool);
    p.value = p.defaultValue = defaultValue ? 1.0f : 0.0f;
}
// A new trigger starts unset; adding an existing one leaves its state as it is.
void Animator::AddTrigger(std::string_view name) { Obtain(name, AnimatorParameterType::Trigger); }

void Animator::SetFloat(std::string_view name, float value) {
    // A NaN would poison every pose blend that reads it; content or maths gone wrong, not a player.
    HUNT_ASSERT(!std::isnan(value), "Animator::SetFloat got NaN; check the value's computation");
    // A name first seen here gets a default of 0, so Rebind takes it back to 0 and not to the
    // value set.
    Obtain(name, AnimatorParameterType::Float).value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = Find(name);
    // A missing name and a wrong type both read as 0, without a message.
    return p != nullptr && p->type == AnimatorParameterType::Float ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16,777,216; larger ones may read back rounded.
    Obtain(name, AnimatorParameterType::Int).value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = Find(name);
    return p != nullptr && p->type == AnimatorParameterType::Int ? static_cast<int>(p->value) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    Obtain(name, AnimatorParameterType::Bool).value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p = Find(name);
    return p != nullptr && p->type == AnimatorParameterType::Bool && p->value != 0.0f;
}
// The trigger stays set until it is consumed, reset or cleared by Rebind.
void Animator::SetTrigger(std::string_view name) { Obtain(name, AnimatorParameterType::Trigger).value = 1.0f; }
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Find(name); p != nullptr && p->type == AnimatorParameterType::Trigger) p->value = 0.0f;
}
bool Animator::GetTrigger(std::string_view name) const {
    const auto* p = Find(name);
    return p != nullptr && p->type == AnimatorParameterType::Trigger && p->value != 0.0f;
}
// Tests and clears in one call, so a trigger set twice before this runs still yields true only
// once.
bool Animator::ConsumeTrigger(std::string_view name) {
    auto* p = Find(name);
    if (p == nullptr || p->type != AnimatorParameterType::Trigger || p->value == 0.0f) return false;
    p->value = 0.0f;
    return true;
}

void Animator::Rebind() {
    // A float added with 1.5 and later set to 4 goes back to 1.5, while a trigger is always
    // cleared. The parameters themselves stay in the list.
    for (auto& p : parameters_) p.value = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
    ++rebindCount_;
}

}  // namespace hunt
