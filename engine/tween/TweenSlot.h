// Inside the tween engine: one pooled tween (or sequence) with its timing state, callbacks and
// the room its driver is built in. Only TweenManager touches slots; game code holds handles.
//
// Lifecycle: slots are made in blocks when the manager reserves capacity and live as long as the
// manager. A slot is Free in the free list, Alive while its tween exists, Dead from the kill until
// the end of the tween step, when it is cleared (driver destroyed, callbacks released) and its
// generation bumped, so old handles stop matching.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace hunt::detail {

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

enum class SlotState : std::uint8_t { Free, Alive, Dead };

/// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double start = 0.0;   ///< seconds from the sequence's start
    double length = 0.0;  ///< nested tween: its delay plus all its loops; callback: 0
    std::uint32_t index = kNoSlot;
    std::uint32_t generation = 0;
    TweenCallback callback;  ///< set for callbacks only
    bool IsCallback() const { return index == kNoSlot; }
};

struct TweenSlot {
    // Laid out by heat: the first block and the driver are read by every step of every tween, the
    // per-step callbacks next; the rest only when a tween is made, starts, ends or is looked up.

    // ---- read every step ----
    SlotState state = SlotState::Free;
    bool isSequence = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool hasLink = false;
    bool hasCurve = false;
    bool autoKill = true;
    bool realTime = false;
    bool relative = false;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 = endless
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::uint32_t moves = 0;         // bumped by every move; a callback that moves the tween again ends the outer move
    std::uint32_t parent = kNoSlot;  // the sequence driving this tween
    double delay = 0.0;
    double duration = 0.0;          // one loop
    double time = 0.0;              // position on the timeline, delay included
    TweenDriver* driver = nullptr;  // built in `storage`; null for sequences and plain delays
    Ref<Object> link;
    alignas(kTweenDriverAlign) std::byte storage[kTweenDriverBytes];
    TweenCallback onUpdate;
    TweenCallback onStepComplete;

    // ---- identity ----
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    std::uint32_t parentGeneration = 0;
    std::uint64_t serial = 0;  // creation order
    const void* target = nullptr;

    // ---- rarer callbacks ----
    TweenCallback onStart;
    TweenCallback onComplete;
    TweenCallback onKill;

    AnimationCurve curve;

    // ---- sequences ----
    std::vector<SequenceItem> items;  // sorted by start when the sequence starts
    double lastInsert = 0.0;          // where Join puts the next tween
    double local = 0.0;               // the sequence time last rendered (after ease and yoyo)

    bool IsNested() const { return parent != kNoSlot; }
};

}  // namespace hunt::detail
