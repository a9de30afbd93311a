/*
 * Shows, moves and hides a world marker by switching bodyContainer, while the position goes to
 * this component's own transform. Both switches test the state first, so repeated calls change
 * nothing.
 */
#include "game/tutorial/TutorialTargetArrow.h"

#include "engine/core/GameObject.h"

namespace hunt {

void TutorialTargetArrow::Awake() {
    transform().SetParent(nullptr, true);
    Hide();
}

void TutorialTargetArrow::Set(const Vector3& position) {
    if (GameObject* body = bodyContainer.get()) {
        if (!body->activeSelf()) body->SetActive(true);
    }
    transform().SetPosition(position);
}

void TutorialTargetArrow::Hide() {
    if (GameObject* body = bodyContainer.get()) {
        if (body->activeSelf()) body->SetActive(false);
    }
}

bool TutorialTargetArrow::IsShown() const {
    const GameObject* body = bodyContainer.get();
    // Unlike activeSelf, activeInHierarchy is also false while a parent is inactive.
    return body != nullptr && body->activeInHierarchy();
}

}  // namespace hunt
