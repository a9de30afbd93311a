// The walk of a scene's canvases as the last full canvas update met it: every active node of every
// root canvas, canvas by canvas, parents first.
//
// While the scene's structure stays the same (nothing created, destroyed, re-parented, re-ordered,
// switched on or off, enabled or disabled) the walk is the same list every frame, so the update
// runs down this list instead of asking every object and its children again. Widget fields are
// still read afresh at every node: game code writes them directly. One plan serves the whole
// scene, so canvases that come and go (a pooled health bar) reuse room that others left and a
// frame of play allocates nothing.
//
// Lifecycle: held by the scene's EventSystem; Canvas::UpdateCanvases records and runs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace hunt {

class Canvas;
class ICanvasElement;
class RectTransform;
class Transform;

struct CanvasLayoutPlan {
    struct Node {
        Transform* node = nullptr;
        RectTransform* rt = nullptr;   // null: a plain transform
        std::uint32_t parent = 0;      // plan index of the parent (unused for a canvas's root)
        std::uint32_t childIndex = 0;  // its place among the parent's children
        std::uint32_t firstElement = 0;
        std::uint32_t elementCount = 0;
        bool hasChildren = false;
        // The node's rect as its children are handed it, and the rebuild count it was read at.
        Rect held;
        std::uint64_t heldAt = 0;
    };
    struct Element {
        ICanvasElement* element = nullptr;
        std::uint32_t componentIndex = 0;  // in its object's component list
    };
    /// One root canvas's run of nodes.
    struct Span {
        Canvas* canvas = nullptr;
        std::size_t canvasIndex = 0;  // in the event system's list
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    /// A frame of the plain walk's stack.
    struct Frame {
        Transform* node = nullptr;
        RectTransform* rt = nullptr;
        Rect own;
        std::uint64_t ownAt = 0;
        std::size_t next = 0;         // the child to visit next
        std::uint32_t planIndex = 0;  // while recording
    };

    std::vector<Node> nodes;
    std::vector<Element> elements;
    std::vector<Span> canvases;
    std::vector<Frame> stack;
    std::uint64_t version = 0;  // the structure version it was recorded at; 0: none
    bool running = false;       // a rebuild may update the canvases it is part of
};

}  // namespace hunt
