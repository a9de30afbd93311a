/*
 * Turns local placement into world placement, and back, by walking the parent chain at each call.
 * World setters store only a local value worked out from the parent as it stands then, so children
 * follow with no update, and a later move of the parent carries this object along. Points,
 * matrices and inverses must keep one order per level: scale, rotate, move. Hierarchy edits change
 * parent_ and the parent's children_ together, then tell the scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/Scene.h"

namespace hunt {

namespace {
// Euler degrees applied Z, then X, then Y: q = qY * qX * qZ.
Quaternion EulerToQuat(const Vector3& degrees) {
    Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

// fmod keeps the sign, so -90 comes back as -90 and is lifted to 270. Noise just under zero, such
// as -0.0001, would read as 359.9999; the last test makes it 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}

Vector3 QuatToEuler(const Quaternion& q) {
    // Rotation matrix of Y * X * Z; read X from the forward vector's height, Y and Z from the rest.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Columns of m are the rotated axes: m[0] right, m[1] up, m[2] forward.
    float sinX = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Both pairs of atan2 arguments carry a factor cos X, which fades to nothing near 90 degrees;
    // this limit is reached at about 89.7.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        // Looking straight down, only the difference of Y and Z shows: X 90, Y 50, Z 20 reads back
        // as 90, 30, 0, which is the same rotation.
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}
}  // namespace

Transform::~Transform() = default;

namespace {
// Shared by all transforms and raised before use, so no two changes get the same stamp and 0 stays
// free for "never asked".
std::uint64_t g_placementStamps = 0;
std::uint64_t g_placementPasses = 0;

template <class T>
bool SameBits(const T& a, const T& b) {
    // Compares bits, not values: a NaN left in a field equals itself and does not look like a
    // fresh move on every pass.
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}
}  // namespace

std::uint64_t Transform::NewPass() { return ++g_placementPasses; }

// Asks the parent first, so a move travels down: if the parent's stamp goes from 5 to 9, a child
// with untouched local values sees 9 instead of 5 and takes a new stamp too.
std::uint64_t Transform::PlacementStamp(std::uint64_t pass) const {
    Placement& was = placement_;
    // The stamp test matters for a transform never asked before: its pass is 0, which would match
    // a caller's pass of 0 with nothing compared yet.
    if (was.pass == pass && was.stamp != 0) return was.stamp;
    was.pass = pass;
    const std::uint64_t above = parent_ != nullptr ? parent_->PlacementStamp(pass) : 0;
    if (was.stamp == 0 || above != was.parentStamp || parent_ != was.parent || !SameBits(localPosition, was.position) ||
        !SameBits(localRotation, was.rotation) || !SameBits(localScale, was.scale)) {
        was.position = localPosition;
        was.rotation = localRotation;
        was.scale = localScale;
        was.parent = parent_;
        was.parentStamp = above;
        was.stamp = ++g_placementStamps;
    }
    return was.stamp;
}

// localPosition is measured in the parent's space, so the walk starts at the parent; starting here
// would apply this object's own placement twice.
Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

namespace {
/// How many levels the world-space walks keep on the stack; deeper chains go on by recursion.
constexpr int kChainOnStack = 16;

/// `from` and its parents, nearest first, as far as kChainOnStack; returns how many, and leaves
/// `rest` at the first parent not taken (null when the whole chain fitted).
int ChainOf(const Transform* from, const Transform* (&chain)[kChainOnStack], const Transform*& rest) {
    int n = 0;
    for (; from != nullptr && n < kChainOnStack; from = from->parent()) chain[n++] = from;
    rest = from;
    return n;
}
}  // namespace

Quaternion Transform::rotation() const {
    // Root first, the way the recursive form multiplies: (root * ... * parent) * local.
    const Transform* chain[kChainOnStack];
    const Transform* rest = nullptr;
    const int n = ChainOf(this, chain, rest);
    int k = n - 1;
    // n is at least 1, as the chain starts with this object, so chain[k] exists. With 20 levels,
    // the nearest 16 are held here and the call on rest multiplies the top 4.
    Quaternion q = rest != nullptr ? rest->rotation() * chain[k]->localRotation : chain[k]->localRotation;
    while (k-- > 0) q = q * chain[k]->localRotation;
    return q;
}

void Transform::SetRotation(const Quaternion& world) {
    // Takes the parent's rotation off from the left, since world = parent * local. Normalizing
    // stops rounding errors from building up through repeated sets.
    localRotation = parent_ != nullptr ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const { return parent_ != nullptr ? parent_->lossyScale() * localScale : localScale; }

// The angles read back may differ from those set while meaning the same rotation: X comes from
// asin, so (100, 0, 0) returns as about (80, 180, 180).
Vector3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuat(degrees)); }
Vector3 Transform::localEulerAngles() const { return QuatToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { localRotation = EulerToQuat(degrees); }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

void Transform::SetForward(const Vector3& direction) {
    if (glm::dot(direction, direction) < 1e-10f) return;
    // LookAt wants a point, so the direction is added to the position. Its default up vector also
    // drops any roll the object had.
    LookAt(position() + direction);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The rightmost factor acts first: x = 1 with scale 2 and position 5, unrotated, gives 1 * 2 +
    // 5 = 7, as in TransformPoint.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(Matrix4x4(1.0f), localScale);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Up the chain in a loop rather than by recursion: the same steps in the same order, without
    // a call and a spill per level (objects sit five or six levels deep).
    Vector3 p = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        p = t->localPosition + t->localRotation * (t->localScale * p);
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Root first, each level undoing its own placement, as the recursive form does.
    const Transform* chain[kChainOnStack];
    const Transform* rest = nullptr;
    const int n = ChainOf(this, chain, rest);
    Vector3 p = rest != nullptr ? rest->InverseTransformPoint(world) : world;
    // An axis scaled to zero has no inverse; it gives 0 here, which keeps infinities out of the
    // local position.
    auto safeDiv = [](float v, float s) { return std::abs(s) > 1e-12f ? v / s : 0.0f; };
    for (int k = n - 1; k >= 0; --k) {
        const Transform& t = *chain[k];
        // Undoes the steps in reverse, position, then rotation, then scale: with position 5 and
        // scale 2, unrotated, 7 becomes 2, then 1.
        const Vector3 unrotated = glm::inverse(t.localRotation) * (p - t.localPosition);
        p = {safeDiv(unrotated.x, t.localScale.x), safeDiv(unrotated.y, t.localScale.y),
             safeDiv(unrotated.z, t.localScale.z)};
    }
    return p;
}

// Directions take rotation only, so neither position nor scale changes their length.
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // Without worldSpace the delta runs along this object's own axes, yet its length stays in
    // world units, whatever the scale.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion turn = EulerToQuat(eulerDegrees);
    if (worldSpace) {
        // A turn on the left goes about the world axes, one on the right about the object's own.
        // Only the first needs the parent chain.
        SetRotation(glm::normalize(turn * rotation()));
    } else {
        localRotation = glm::normalize(localRotation * turn);
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 forwardDir = worldTarget - position();
    if (glm::dot(forwardDir, forwardDir) < 1e-10f) return;
    forwardDir = glm::normalize(forwardDir);
    Vector3 rightDir = glm::cross(worldUp, forwardDir);  // left-handed: up x forward = right
    if (glm::dot(rightDir, rightDir) < 1e-10f) {
        // Looking straight along `up`: any right vector perpendicular to forward will do.
        rightDir = glm::cross(Vector3(0, 0, 1), forwardDir);
        // Still zero when forward itself lies along Z, as with worldUp on Z too; X is then
        // perpendicular to it.
        if (glm::dot(rightDir, rightDir) < 1e-10f) rightDir = Vector3(1, 0, 0);
    }
    rightDir = glm::normalize(rightDir);
    // worldUp need not be perpendicular to forward, so the real up is rebuilt from the other two;
    // this operand order keeps it on the worldUp side.
    Vector3 upDir = glm::cross(forwardDir, rightDir);
    glm::mat3 basis(rightDir, upDir, forwardDir);
    SetRotation(glm::normalize(glm::quat_cast(basis)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    HUNT_ASSERT(newParent == nullptr || (newParent != this && !newParent->IsChildOf(*this)),
                "SetParent would make a cycle; an object cannot be parented under itself or its children");
    // Must be read before the links change, as world values come from whatever parent is set at
    // the time.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3(1.0f);
        // Under a parent scaled to zero the world scale is kept as the local one. Otherwise a
        // world scale of 6 under a parent of 3 becomes 2.
        auto safeDiv = [](float v, float s) { return std::abs(s) > 1e-12f ? v / s : v; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    // Comes last, so the scene finds the new links and local values in place.
    gameObject().scene().OnParentChanged(gameObject());
}

Transform& Transform::GetChild(std::size_t index) const {
    HUNT_ASSERT(index < children_.size(), "GetChild index out of range; check childCount() first");
    return *children_[index];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name == head) {
            if (slash == std::string_view::npos) return child;
            // A failed path does not end the search: with two children named "Arm", "Arm/Hand"
            // finds the hand under the second if the first has none.
            if (Transform* deeper = child->Find(nameOrPath.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

// Counts the object itself as its own child, and any depth below `other`.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index is the final place, counted after removal: in A, B, C, moving A to 1 gives B, A,
    // C. Anything past the end means last, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    gameObject().scene().NoteStructureChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace hunt
