// Position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Local values are plain fields (set them directly); world values are derived from the parent
// chain on demand, so there is nothing to keep in sync. Every GameObject has exactly one Transform
// (or a subclass such as RectTransform) for its whole life. Axes: +X right, +Y up, +Z forward.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace hunt {

class Transform : public Component {
public:
    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};

    ~Transform() override;

    // ---- world space ----
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& world, const Quaternion& rotation);
    /// Approximate world scale (product of local scales; exact without rotated non-uniform parents).
    Vector3 lossyScale() const;
    /// Euler angles in degrees (0..360), applied Z, then X, then Y.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 forward() const;  ///< rotation * (0, 0, 1)
    Vector3 right() const;    ///< rotation * (1, 0, 0)
    Vector3 up() const;       ///< rotation * (0, 1, 0)
    /// Turns so that forward points along `direction` (zero direction: no change).
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    /// Re-parents. With `worldPositionStays` the world position, rotation and scale are kept;
    /// otherwise the local values are kept. Null parent = scene root. Cycles are refused (assert).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    /// Makes room for `count` children, so children that arrive in play (a thrown rock joining
    /// the location) do not allocate.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    Transform& GetChild(std::size_t index) const;
    /// Direct child by name, or a path of names separated by '/'. Null when absent.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& other) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // ---- noticing moves ----
    /// A number that changes whenever the world placement may have changed since it was last
    /// asked for: the local values (bit for bit), the parent, or anything above. Ask within one
    /// pass (NewPass()) while nothing writes transforms: each transform is compared once per pass
    /// however many of its children ask, which is what makes checking hundreds of colliders
    /// under one parent cheap. Never 0.
    std::uint64_t PlacementStamp(std::uint64_t pass) const;
    /// Starts a pass for PlacementStamp: what was compared before may have been written since.
    static std::uint64_t NewPass();

    const char* TypeName() const override { return "Transform"; }

private:
    friend class Scene;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // What PlacementStamp last compared against, and its answer.
    struct Placement {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        const Transform* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;  // 0: never asked
        std::uint64_t pass = 0;
    };
    mutable Placement placement_;
};

}  // namespace hunt
