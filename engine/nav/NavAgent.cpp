#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace hunt {

namespace {

/// How far from a mesh an agent may stand and still be placed on it.
constexpr float kPlacementDistance = 2.0f;
/// Moves smaller than this between two frames are rounding, not game code moving the object.
constexpr float kMovedByHand = 1e-3f;

bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

}  // namespace

NavAgentParams NavAgent::Params() const {
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.acceleration = acceleration;
    p.avoidancePriority = avoidancePriority;
    p.areaMask = areaMask;
    return p;
}

bool NavAgent::Attached() const {
    if (index_ < 0) return false;
    const NavSurface* s = surface_.get();
    return s != nullptr && s->generation() == generation_ && s->instance() != nullptr;
}

NavMeshInstance* NavAgent::Mesh() const { return Attached() ? surface_->instance() : nullptr; }

NavSurface* NavAgent::surface() const { return Attached() ? surface_.get() : nullptr; }

bool NavAgent::TryAttach(Vector3 position) {
    index_ = -1;
    surface_ = nullptr;
    NavSurface* s = NavMesh::FindSurface(position, kPlacementDistance, areaMask);
    if (s == nullptr) return false;
    const NavAgentParams params = Params();
    const int index = s->instance()->AddAgent(position, params);
    if (index < 0) return false;
    surface_ = s;
    generation_ = s->generation();
    index_ = index;
    applied_ = params;
    holding_ = false;
    WriteTransform();
    return true;
}

void NavAgent::Detach() {
    if (NavMeshInstance* mesh = Mesh()) mesh->RemoveAgent(index_);
    index_ = -1;
    surface_ = nullptr;
    holding_ = false;
}

void NavAgent::WriteTransform() {
    if (!updatePosition || !Attached()) return;
    WriteTransform(*surface_->instance());
}

void NavAgent::WriteTransform(const NavMeshInstance& mesh) {
    // SetPosition then position(), spelled out so the parent is looked up once; the world
    // position is read back rather than kept because the round trip through the parent rounds.
    Transform& t = transform();
    const Vector3 world = mesh.AgentPosition(index_);
    const Transform* parent = t.parent();
    // An agent standing still under a parent that did not move would store the very values it
    // stored last time: same inputs, same arithmetic. Only then is the write skipped, which is why
    // the object's own local position must also be bit for bit what was stored. The parent's
    // stamp is only taken once the agent stands still, so walking agents do not pay for it.
    const bool sameSpot = wrote_ && SameBits(world, writtenWorld_);
    std::uint64_t above = 0;  // 0: not taken (a stamp never is)
    if (sameSpot) {
        above = parent != nullptr ? parent->PlacementStamp(Transform::NewPass()) : 1;
        if (parent == writtenParent_ && above == writtenAbove_ && SameBits(t.localPosition, writtenLocal_)) return;
    }
    if (parent != nullptr) {
        t.localPosition = parent->InverseTransformPoint(world);
        lastWritten_ = parent->TransformPoint(t.localPosition);
    } else {
        t.localPosition = world;
        lastWritten_ = world;
    }
    writtenParent_ = parent;
    writtenAbove_ = above;
    writtenWorld_ = world;
    writtenLocal_ = t.localPosition;
    wrote_ = true;
}

void NavAgent::SetHold(bool hold) {
    NavMeshInstance* mesh = Mesh();
    if (mesh == nullptr || hold == holding_) return;
    holding_ = hold;
    if (hold) {
        mesh->HoldAgent(index_);
    } else if (hasDestination_) {
        mesh->SetAgentTarget(index_, destination_);
    } else {
        mesh->ClearAgentTarget(index_);
    }
}

void NavAgent::OnEnable() {
    scene().GetSystem<NavigationSystem>().Add(*this);
    wrote_ = false;
    TryAttach(transform().position());
}

void NavAgent::OnDisable() {
    Detach();
    hasDestination_ = false;
    arrived_ = false;
    lastStatus_ = NavMeshPathStatus::PathInvalid;
    if (NavigationSystem* system = scene().FindSystem<NavigationSystem>()) system->Remove(*this);
}

bool NavAgent::SetDestination(Vector3 target) {
    if (!Attached() && isActiveAndEnabled()) TryAttach(transform().position());
    NavMeshInstance* mesh = Mesh();
    if (mesh == nullptr) {
        Debug::LogWarning("SetDestination on '" + name() + "': the agent is not on a navigation mesh");
        return false;
    }
    if (!mesh->SetAgentTarget(index_, target)) return false;
    destination_ = mesh->AgentTarget(index_);
    hasDestination_ = true;
    arrived_ = false;
    holding_ = false;
    lastStatus_ = NavMeshPathStatus::PathComplete;
    if (isStopped) SetHold(true);
    return true;
}

bool NavAgent::hasPath() const {
    return hasDestination_ && Attached() && !pathPending() && pathStatus() != NavMeshPathStatus::PathInvalid;
}

bool NavAgent::pathPending() const {
    NavMeshInstance* mesh = Mesh();
    return mesh != nullptr && hasDestination_ && !holding_ && mesh->AgentPathPending(index_);
}

NavMeshPathStatus NavAgent::pathStatus() const {
    NavMeshInstance* mesh = Mesh();
    if (mesh == nullptr || !hasDestination_) return NavMeshPathStatus::PathInvalid;
    return holding_ ? lastStatus_ : mesh->AgentPathStatus(index_);
}

float NavAgent::remainingDistance() const {
    NavMeshInstance* mesh = Mesh();
    if (mesh == nullptr || !hasDestination_) return 0.0f;
    if (holding_) return Distance(mesh->AgentPosition(index_), destination_);
    return mesh->AgentRemainingDistance(index_);
}

Vector3 NavAgent::velocity() const {
    NavMeshInstance* mesh = Mesh();
    return mesh != nullptr ? mesh->AgentVelocity(index_) : Vector3(0.0f);
}

int NavAgent::PathCorners(Vector3* out, int max) const {
    NavMeshInstance* mesh = Mesh();
    return mesh != nullptr && hasDestination_ ? mesh->AgentCorners(index_, out, max) : 0;
}

bool NavAgent::IsOnNavMesh() const {
    NavMeshInstance* mesh = Mesh();
    return mesh != nullptr && mesh->AgentOnMesh(index_);
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    lastStatus_ = NavMeshPathStatus::PathInvalid;
    if (NavMeshInstance* mesh = Mesh()) mesh->ClearAgentTarget(index_);
    holding_ = false;
}

bool NavAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    Detach();
    hasDestination_ = false;
    arrived_ = false;
    lastStatus_ = NavMeshPathStatus::PathInvalid;
    wrote_ = false;
    return TryAttach(position);
}

void NavAgent::PreStep() {
    if (!Attached()) {
        if (!TryAttach(transform().position())) return;
        if (hasDestination_) surface_->instance()->SetAgentTarget(index_, destination_);
    } else if (updatePosition && wrote_ && Distance(transform().position(), lastWritten_) > kMovedByHand) {
        // Game code moved the object: the agent goes with it and keeps walking to its destination.
        Detach();
        if (!TryAttach(transform().position())) return;
        if (hasDestination_) surface_->instance()->SetAgentTarget(index_, destination_);
    }
    NavMeshInstance* mesh = surface_->instance();
    const NavAgentParams params = Params();
    if (!(params == applied_)) {
        mesh->SetAgentParams(index_, params);
        applied_ = params;
    }
    // SetHold would look the surface up again only to find nothing to change, as most frames.
    const bool hold = isStopped || arrived_;
    if (hold != holding_) SetHold(hold);
}

void NavAgent::PostStep(float dt) {
    // Called for every agent every frame: the surface is checked once and the mesh used directly
    // below, where the public accessors would check it again each time.
    NavMeshInstance* mesh = Mesh();
    if (mesh == nullptr) return;
    if (updatePosition) WriteTransform(*mesh);
    if (updateRotation && dt > 0.0f) {
        const Vector3 v = mesh->AgentVelocity(index_);
        const Vector3 flat(v.x, 0.0f, v.z);
        if (SqrMagnitude(flat) > 1e-4f) {
            // rotation() and SetRotation() would each walk the parent chain; the parent's world
            // rotation is the same for both, so it is taken once.
            Transform& t = transform();
            const float step = angularSpeed * dt;
            if (const Transform* parent = t.parent()) {
                const Quaternion above = parent->rotation();
                const Quaternion turned = RotateTowards(above * t.localRotation, LookRotation(flat), step);
                t.localRotation = glm::normalize(glm::inverse(above) * turned);
            } else {
                t.localRotation = RotateTowards(t.localRotation, LookRotation(flat), step);
            }
        }
    }
    if (!hasDestination_) return;
    if (!holding_) {
        if (mesh->AgentPathPending(index_)) return;
        lastStatus_ = mesh->AgentPathStatus(index_);
    }
    const float remaining =
        holding_ ? Distance(mesh->AgentPosition(index_), destination_) : mesh->AgentRemainingDistance(index_);
    if (!arrived_ && stoppingDistance > 0.0f && remaining <= stoppingDistance) {
        arrived_ = true;
        SetHold(true);
    } else if (arrived_ && remaining > stoppingDistance + std::max(0.5f * radius, 0.1f)) {
        arrived_ = false;  // pushed away: walk back (applied in the next PreStep)
    }
}

}  // namespace hunt
