/*
 * Forwards a component's calls to its object and that object's scene, whose scheduler holds the
 * routines with the component as their owner. The destructor allows for a component that was never
 * attached; calls that reach the scene do not, so attach it first.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace hunt {

Component::~Component() {
    if (runningRoutines_ > 0 && gameObject_ != nullptr) gameObject_->scene().routines().StopAll(this);
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the refresh, so the scene sees the new value.
    enabled_ = value;
    gameObject_->scene().RefreshComponent(*this);
}

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own switch is not tested, so a disabled one on an active object can still
    // start routines.
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Debug::LogWarning("Routine couldn't be started because the game object '" + gameObject_->name +
                          "' is inactive!");
        return {};
    }
    return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }

void Component::StopAllRoutines() {
    if (runningRoutines_ > 0) scene().routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const { return scene().routines().IsRunning(handle); }

const char* Component::TypeName() const { return typeid(*this).name(); }

}  // namespace hunt
