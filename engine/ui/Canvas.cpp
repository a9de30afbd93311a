#include "engine/ui/Canvas.h"

#include <algorithm>
#include <bit>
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

// Walks a canvas tree parents first, handing each node its parent's rect so that every rect is
// worked out once. A rebuild is the one foreign code the walk calls and may change any widget, so
// after one the rects held for the way down are read afresh. It keeps its own stack instead of
// recursing, so that a planned walk (RunLayoutPlan) can hand over to it halfway down when a
// rebuild changes the structure under it; while recording it writes the plan for the next frames.
struct Canvas::LayoutWalk {
    using Frame = CanvasLayoutPlan::Frame;
    std::vector<Frame>& stack;
    std::uint64_t rebuilds = 0;
    CanvasLayoutPlan* plan = nullptr;  // null: not recording

    void Visit(Transform& node, const Rect* parentRect, std::uint32_t parentPlan, std::size_t childIndex) {
        if (!node.gameObject().activeInHierarchy()) return;
        const std::uint64_t entered = rebuilds;
        RectTransform* rt = RectTransform::Of(&node);
        std::uint32_t planIndex = 0;
        if (plan != nullptr) {
            planIndex = static_cast<std::uint32_t>(plan->nodes.size());
            CanvasLayoutPlan::Node& n = plan->nodes.emplace_back();
            n.node = &node;
            n.rt = rt;
            n.parent = parentPlan;
            n.childIndex = static_cast<std::uint32_t>(childIndex);
            n.firstElement = static_cast<std::uint32_t>(plan->elements.size());
        }
        if (rt != nullptr) rt->SyncLocalPositionWithin(parentRect);
        Finish(node, rt, parentRect, entered, 0, planIndex);
    }

    // What follows a node's sync: its rebuilds from component `from` on, then (when it has
    // children) its own rect, held on the stack for them.
    void Finish(Transform& node, RectTransform* rt, const Rect* parentRect, std::uint64_t entered, std::size_t from,
                std::uint32_t planIndex) {
        GameObject& object = node.gameObject();
        // Index loops: a rebuild may add components or children.
        if ((object.componentKinds() & kComponentIsCanvasElement) != 0) {
            for (std::size_t i = from; i < object.components().size(); ++i) {
                Component& c = *object.components()[i];
                if ((c.kinds() & kComponentIsCanvasElement) == 0 || !c.isActiveAndEnabled()) continue;
                if (auto* element = ComponentCast<ICanvasElement>(&c)) {
                    if (plan != nullptr) {
                        plan->elements.push_back({element, static_cast<std::uint32_t>(i)});
                        ++plan->nodes[planIndex].elementCount;
                    }
                    element->Rebuild();
                    ++rebuilds;
                }
            }
        }
        if (node.childCount() == 0) return;
        if (plan != nullptr) plan->nodes[planIndex].hasChildren = true;
        Frame& frame = stack.emplace_back();
        frame.node = &node;
        frame.rt = rt;
        frame.ownAt = rebuilds;
        frame.planIndex = planIndex;
        if (rt != nullptr) frame.own = rebuilds == entered ? rt->RectWithin(parentRect) : rt->rect();
    }

    void Run() {
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next >= frame.node->childCount()) {
                stack.pop_back();
                continue;
            }
            if (frame.rt != nullptr && frame.ownAt != rebuilds) {
                frame.own = frame.rt->rect();
                frame.ownAt = rebuilds;
            }
            // Copies: the visit may grow the stack under `frame`.
            const std::size_t index = frame.next++;
            const Rect own = frame.own;
            const bool hasRect = frame.rt != nullptr;
            const std::uint32_t planIndex = frame.planIndex;
            Visit(frame.node->GetChild(index), hasRect ? &own : nullptr, planIndex, index);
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

const Rect* Canvas::RootParentRect(Rect& storage) const {
    const RectTransform* above = rectTransform().parentRect();
    if (above == nullptr) return nullptr;
    storage = above->rect();
    return &storage;
}

void Canvas::UpdateCanvas() {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    Rect parent;
    const Rect* rootParent = RootParentRect(parent);
    std::vector<CanvasLayoutPlan::Frame> stack;
    LayoutWalk walk{stack};
    walk.Visit(transform(), rootParent, 0, 0);
    walk.Run();
}

void Canvas::RecordLayout(CanvasLayoutPlan& plan, std::size_t canvasIndex) {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    Rect parent;
    const Rect* rootParent = RootParentRect(parent);
    CanvasLayoutPlan::Span span{this, canvasIndex, static_cast<std::uint32_t>(plan.nodes.size()), 0};
    plan.stack.clear();
    LayoutWalk walk{plan.stack};
    walk.plan = &plan;
    walk.Visit(transform(), rootParent, 0, 0);
    walk.Run();
    span.count = static_cast<std::uint32_t>(plan.nodes.size()) - span.first;
    plan.canvases.push_back(span);
}

bool Canvas::RunLayoutPlan(CanvasLayoutPlan& plan, const CanvasLayoutPlan::Span& span, std::uint64_t version) {
    // The same steps as LayoutWalk, node for node: each node's held rect stands for the rect the
    // walk would hold on its stack, read afresh after a rebuild at the same moments.
    const Scene& owner = scene();
    Rect above;
    const Rect* rootParent = RootParentRect(above);
    std::uint64_t rebuilds = 0;
    const std::size_t end = static_cast<std::size_t>(span.first) + span.count;
    for (std::size_t i = span.first; i < end; ++i) {
        CanvasLayoutPlan::Node& n = plan.nodes[i];
        Rect parent;
        const Rect* parentRect = rootParent;
        if (i != span.first) {
            CanvasLayoutPlan::Node& p = plan.nodes[n.parent];
            parentRect = nullptr;
            if (p.rt != nullptr) {
                if (p.heldAt != rebuilds) {
                    p.held = p.rt->rect();
                    p.heldAt = rebuilds;
                }
                parent = p.held;
                parentRect = &parent;
            }
        }
        const std::uint64_t entered = rebuilds;
        if (n.rt != nullptr) n.rt->SyncLocalPositionWithin(parentRect);
        for (std::uint32_t k = 0; k < n.elementCount; ++k) {
            const CanvasLayoutPlan::Element& e = plan.elements[n.firstElement + k];
            e.element->Rebuild();
            ++rebuilds;
            if (owner.structureVersion() != version) {
                HandOverLayout(plan, span.first, i, e.componentIndex + 1, parentRect, entered, rebuilds);
                return false;
            }
        }
        if (n.hasChildren) {
            n.heldAt = rebuilds;
            if (n.rt != nullptr) n.held = rebuilds == entered ? n.rt->RectWithin(parentRect) : n.rt->rect();
        }
    }
    return true;
}

void Canvas::HandOverLayout(CanvasLayoutPlan& plan, std::size_t first, std::size_t at, std::size_t fromComponent,
                            const Rect* parentRect, std::uint64_t entered, std::uint64_t rebuilds) {
    plan.version = 0;
    // The stack the walk would hold at this node: one frame per ancestor, each on the child after
    // the one on the way down.
    std::size_t depth = 0;
    for (std::size_t i = at; i != first; i = plan.nodes[i].parent) ++depth;
    plan.stack.assign(depth, CanvasLayoutPlan::Frame{});
    std::size_t slot = depth;
    for (std::size_t i = at; i != first;) {
        const std::size_t up = plan.nodes[i].parent;
        const CanvasLayoutPlan::Node& a = plan.nodes[up];
        CanvasLayoutPlan::Frame& frame = plan.stack[--slot];
        frame.node = a.node;
        frame.rt = a.rt;
        frame.own = a.held;
        frame.ownAt = a.heldAt;
        frame.next = static_cast<std::size_t>(plan.nodes[i].childIndex) + 1;
        i = up;
    }
    const CanvasLayoutPlan::Node& n = plan.nodes[at];
    LayoutWalk walk{plan.stack};
    walk.rebuilds = rebuilds;
    walk.Finish(*n.node, n.rt, parentRect, entered, fromComponent, 0);
    walk.Run();
}

void Canvas::UpdateCanvases(const Scene& scene) {
    // Layout order does not matter between root canvases; UpdateCanvas skips the rest.
    auto* events = scene.FindSystem<EventSystem>();
    if (events == nullptr) return;
    const auto& canvases = events->RegisteredCanvases();
    CanvasLayoutPlan& plan = events->layoutPlan();
    std::size_t plainFrom = 0;
    if (plan.running) {
        // A rebuild updating the canvases it is in: plain walks that leave the plan alone.
        for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->UpdateCanvas();
        return;
    }
    plan.running = true;
    struct Leave {
        bool& running;
        ~Leave() { running = false; }
    } leave{plan.running};
    const std::uint64_t version = scene.structureVersion();
    if (version == plan.version) {
        // Index loop: a hand-over voids the plan but leaves its lists as they are.
        for (std::size_t k = 0; k < plan.canvases.size(); ++k) {
            const CanvasLayoutPlan::Span span = plan.canvases[k];
            if (!span.canvas->RunLayoutPlan(plan, span, version)) {
                plainFrom = span.canvasIndex + 1;
                break;
            }
        }
        if (plan.version != 0) return;
        // The structure changed under a rebuild: the canvases after it as the plain loop does.
        for (std::size_t i = plainFrom; i < canvases.size(); ++i) canvases[i]->UpdateCanvas();
        return;
    }
    const std::size_t nodeRoom = plan.nodes.capacity(), elementRoom = plan.elements.capacity(),
                      canvasRoom = plan.canvases.capacity();
    plan.nodes.clear();
    plan.elements.clear();
    plan.canvases.clear();
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->RecordLayout(plan, i);
    // Room to spare for what comes and goes in play (health bars, damage numbers, panels), made
    // by the first record (as the scene loads) and by one that outgrew its lists (it allocated
    // anyway): a later record in the middle of a fight should not. The floors hold the game's
    // busiest screens a few times over (a long run of play peaks at about 200 nodes, 10 elements
    // and 32 canvases). Powers of two, as the lists' own growth makes them: never less room than
    // without this.
    if (plan.nodes.size() > nodeRoom || plan.elements.size() > elementRoom || plan.canvases.size() > canvasRoom) {
        auto room = [](auto& list, std::size_t floor) {
            list.reserve(std::max(floor, std::bit_ceil(2 * list.size())));
        };
        room(plan.nodes, 512);
        room(plan.elements, 64);
        room(plan.canvases, 64);
    }
    // A rebuild that changed the structure leaves a plan of a tree that is gone.
    plan.version = scene.structureVersion() == version ? version : 0;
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
