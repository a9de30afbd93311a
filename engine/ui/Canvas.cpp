#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/math/Scalar.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace hunt {

namespace {}  // namespace

// Walks a canvas tree parents first, handing each node its parent's rect so that every rect is
// worked out once. A rebuild is the one foreign code the walk calls and may change any widget, so
// after one the rects held for the way down are read afresh.
struct Canvas::LayoutWalk {
    std::uint64_t rebuilds = 0;

    void Node(Transform& node, const Rect* parentRect) {
        GameObject& object = node.gameObject();
        if (!object.activeInHierarchy()) return;
        const std::uint64_t entered = rebuilds;
        RectTransform* rt = RectTransform::Of(&node);
        if (rt != nullptr) rt->SyncLocalPositionWithin(parentRect);
        // Index loops: a rebuild may add components or children.
        if ((object.componentKinds() & kComponentIsCanvasElement) != 0) {
            for (std::size_t i = 0; i < object.components().size(); ++i) {
                Component& c = *object.components()[i];
                if ((c.kinds() & kComponentIsCanvasElement) == 0 || !c.isActiveAndEnabled()) continue;
                if (auto* element = ComponentCast<ICanvasElement>(&c)) {
                    element->Rebuild();
                    ++rebuilds;
                }
            }
        }
        if (node.childCount() == 0) return;
        Rect own;
        std::uint64_t ownAt = rebuilds;
        if (rt != nullptr) own = rebuilds == entered ? rt->RectWithin(parentRect) : rt->rect();
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            if (rt != nullptr && ownAt != rebuilds) {
                own = rt->rect();
                ownAt = rebuilds;
            }
            Node(node.GetChild(i), rt != nullptr ? &own : nullptr);
        }
    }
};

namespace {

Matrix4x4 PlainLocalMatrix(const Transform& t) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t.localPosition);
    m *= glm::mat4_cast(t.localRotation);
    return glm::scale(m, t.localScale);
}

Vector3 Apply(const Matrix4x4& m, float x, float y) {
    const Vector4 p = m * Vector4(x, y, 0.0f, 1.0f);
    return {p.x, p.y, p.z};
}

}  // namespace

void Canvas::SetScreenSize(int width, int height) {
    screenSize_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    const ScaleKey key{renderMode, referenceResolution, matchWidthOrHeight, screenSize_};
    if (key == scaleKey_) return scale_;
    scaleKey_ = key;
    const float refW = referenceResolution.x > 0.0f ? referenceResolution.x : kReferenceResolution.x;
    const float refH = referenceResolution.y > 0.0f ? referenceResolution.y : kReferenceResolution.y;
    // Blend in log space: halfway between "twice as wide" and "half as tall" is no change.
    const float logW = std::log2(screenSize_.x / refW);
    const float logH = std::log2(screenSize_.y / refH);
    scale_ = std::exp2(LerpUnclamped(logW, logH, Clamp01(matchWidthOrHeight)));
    return scale_;
}

Vector2 Canvas::CanvasSize() const {
    if (renderMode == RenderMode::WorldSpace) return rectTransform().sizeDelta;
    return screenSize_ / scaleFactor();
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = RectTransform::Of(&transform());
    HUNT_ASSERT(rt != nullptr, "a Canvas needs a RectTransform: make its object with CreateUIObject or Canvas::Create");
    return *rt;
}

bool Canvas::isRootCanvas() const {
    const std::uint64_t now = scene().structureVersion();
    if (rootCheckedAt_ == now) return root_;
    rootCheckedAt_ = now;
    root_ = true;
    for (const GameObject* o = gameObject().ParentObject(); o != nullptr && root_; o = o->ParentObject()) {
        for (const auto& c : o->components()) {
            const Canvas* canvas = ComponentCast<const Canvas>(c.get());
            if (canvas != nullptr && canvas->IsAlive() && canvas->isActiveAndEnabled()) {
                root_ = false;
                break;
            }
        }
    }
    return root_;
}

Canvas* Canvas::RootCanvasOf(const Component& component) {
    Canvas* found = nullptr;
    for (const GameObject* o = &component.gameObject(); o != nullptr; o = o->ParentObject()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) found = c;
        }
    }
    return found;
}

bool Canvas::DrivesRoot() const {
    return renderMode == RenderMode::ScreenSpace && isActiveAndEnabled() && isRootCanvas();
}

void Canvas::Awake() { (void)rectTransform(); }

void Canvas::OnEnable() {
    rectTransform().drivingCanvas_ = this;
    scene().GetSystem<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    RectTransform& rt = rectTransform();
    if (rt.drivingCanvas_ == this) rt.drivingCanvas_ = nullptr;
    if (auto* events = scene().FindSystem<EventSystem>()) events->RemoveCanvas(*this);
}

void Canvas::UpdateCanvas() {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    LayoutWalk walk;
    const RectTransform* above = rectTransform().parentRect();
    if (above == nullptr) {
        walk.Node(transform(), nullptr);
    } else {
        const Rect parent = above->rect();
        walk.Node(transform(), &parent);
    }
}

void Canvas::UpdateCanvases(const Scene& scene) {
    // Layout order does not matter between root canvases; UpdateCanvas skips the rest.
    const auto* events = scene.FindSystem<EventSystem>();
    if (events == nullptr) return;
    const auto& canvases = events->RegisteredCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->UpdateCanvas();
}

std::vector<Canvas*> Canvas::SortedCanvases(const Scene& scene) {
    const auto* events = scene.FindSystem<EventSystem>();
    return events != nullptr ? events->Canvases() : std::vector<Canvas*>{};
}

void Canvas::CollectNode(const Transform& node, const Matrix4x4& parentMatrix, float parentAlpha,
                         std::vector<WidgetDrawItem>& out) const {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    float alpha = parentAlpha;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        alpha = group->ignoreParentGroups ? Clamp01(group->alpha) : alpha * Clamp01(group->alpha);
    }
    const auto* rt = RectTransform::Of(&node);
    const Matrix4x4 matrix = rt != nullptr ? parentMatrix * rt->LocalMatrix() : parentMatrix * PlainLocalMatrix(node);
    if (rt != nullptr) {
        Color tint = Color::white();
        if (const auto* s = object.GetComponent<Selectable>(); s != nullptr && s->isActiveAndEnabled()) {
            tint = s->CurrentTint();
        }
        const Rect r = rt->rect();
        for (const Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            WidgetDrawItem item;
            item.graphic = g;
            item.matrix = matrix;
            item.rect = r;
            item.corners = {Apply(matrix, r.xMin(), r.yMin()), Apply(matrix, r.xMin(), r.yMax()),
                            Apply(matrix, r.xMax(), r.yMax()), Apply(matrix, r.xMax(), r.yMin())};
            item.color = g->color * tint;
            item.color.a *= alpha;
            item.groupAlpha = alpha;
            if (item.color.a > 0.0f) out.push_back(item);
        }
    }
    for (const Transform* child : node.children()) CollectNode(*child, matrix, alpha, out);
}

void Canvas::CollectDrawList(std::vector<WidgetDrawItem>& out) const {
    if (!isActiveAndEnabled()) return;
    const RectTransform& root = rectTransform();
    CollectNode(root, root.ParentToWorldMatrix(), 1.0f, out);
}

Canvas& Canvas::Create(Scene& scene, std::string name, RenderMode mode) {
    Scene::BuildScope scope(scene);
    GameObject& object = CreateUIObject(scene, std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = mode;
    return canvas;
}

}  // namespace hunt
