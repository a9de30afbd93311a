/*
 * Reserves a zone and draws walkable points in it. SetBusy stores one drawn point for the zone's
 * use, while GetRandomPoint can also be called for a point that is not kept. A draw picks a spot
 * in the square and Sample moves it onto the navigation mesh; a failed Sample leaves the previous
 * hit in place, so hit may be read after a success only.
 */
#include "game/world/LevelZone.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"

namespace hunt {

void LevelZone::SetBusy(bool _busy, Type _type) {
    IsBusy = _busy;
    RandomPoint = _busy ? GetRandomPoint() : Vector3(0.0f);
    ZoneType = _type;
}

bool LevelZone::Sample(const Vector3& point, float maxDistance) {
    NavSurface* mesh = surface.get();
    std::optional<NavMeshHit> found;
    if (mesh != nullptr && mesh->instance() != nullptr) {
        found = mesh->instance()->SamplePosition(point, maxDistance, NavMesh::AllAreas);
    } else {
        found = NavMesh::SamplePosition(point, maxDistance, NavMesh::AllAreas);
    }
    if (found) hit = *found;
    return found.has_value();
}

Vector3 LevelZone::GetRandomPoint() {
    const Vector3 p = transform().position();
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        randomDirection = Vector3(Random::Range(p.x - ZoneRange, p.x + ZoneRange), 0.0f,
                                  Random::Range(p.z - ZoneRange, p.z + ZoneRange));
        finalPosition = Vector3(0.0f);
        if (Sample(randomDirection, randomPointRadius)) finalPosition = Vector3(hit.position.x, 0.0f, hit.position.z);
        // The origin doubles as the mark of a failed draw, so a hit exactly there is drawn again.
        if (finalPosition != Vector3(0.0f)) return finalPosition;
    }
    // A zone buried in scenery must not hang the build: its centre on the nearest ground will do.
    Debug::LogWarning("LevelZone " + gameObject().name + ": no walkable point after " + std::to_string(kMaxDraws) +
                      " draws, using the zone's centre");
    finalPosition = Vector3(p.x, 0.0f, p.z);
    // 1.4143 is just above the square root of two, the way to a corner: range 5 and radius 5
    // search about 12.07 metres, as far as a random draw could reach.
    if (Sample(Vector3(p.x, 0.0f, p.z), ZoneRange * 1.4143f + randomPointRadius)) {
        finalPosition = Vector3(hit.position.x, 0.0f, hit.position.z);
    }
    return finalPosition;
}

}  // namespace hunt
