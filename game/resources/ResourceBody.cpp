/*
 * Switches a borrowed body on and off, and on release puts it back under the parent remembered
 * when it woke.
 */
#include "game/resources/ResourceBody.h"

#include "engine/core/GameObject.h"

namespace hunt {

void ResourceBody::Awake() {
    if (!saveParent) saveParent = transform().parent();
}

void ResourceBody::Config() {
    IsBusy = true;
    gameObject().SetActive(true);
}

void ResourceBody::Reserve() {
    IsBusy = false;
    gameObject().SetActive(false);
    if (Transform* home = saveParent.get()) transform().SetParent(home, false);
}

}  // namespace hunt
