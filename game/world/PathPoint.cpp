/*
 * Records whether a track point is found and switches its particle puff to match, if it has one.
 */
#include "game/world/PathPoint.h"

#include "engine/render/ParticleSystem.h"

namespace hunt {

void PathPoint::SetFinded(bool _finded) {
    Finded = _finded;
    if (ParticleSystem* particles = particleStep.get()) {
        if (_finded) {
            particles->Stop();
        } else {
            particles->Play();
        }
    }
}

}  // namespace hunt
