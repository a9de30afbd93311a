/*
 * Turns device changes into per-frame state: a change is stamped with the number of the next
 * frame, and the edge readers compare that stamp with Time::frameCount, so edges expire without
 * being cleared. Keys and buttons go through Press, while pointers keep one slot per id and also
 * queue events for replay. Feeds and reads alike first look for a rewound clock, so no answer
 * comes from a finished run.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace hunt {

namespace {
std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
std::size_t Index(GamepadButton button) { return static_cast<std::size_t>(button); }
std::size_t Index(GamepadAxis axis) { return static_cast<std::size_t>(axis); }
bool Valid(Key key) { return key != Key::None && key < Key::Count; }
}  // namespace

void Input::CheckClock() {
    // Time::Reset() starts the frame count again: whatever was held belongs to a finished run.
    if (Time::frameCount < clockFrame_) Reset();
    // The last count seen is what exposes a rewind: 0 after 500 resets, 501 after 500 does not.
    clockFrame_ = Time::frameCount;
}

// Between frames frameCount still names the last frame run, so a change fed after frame 41 is
// stamped 42 and its edge holds only while 42 runs.
std::int64_t Input::FeedFrame() {
    CheckClock();
    return Time::frameCount + 1;
}

// A repeat of the current state returns before the stamp, so key autorepeat raises no second down
// edge. Down and up have separate stamps, which lets both edges hold in one frame.
void Input::Press(ButtonState& state, bool pressed) {
    if (pressed == state.held) return;
    state.held = pressed;
    (pressed ? state.downFrame : state.upFrame) = FeedFrame();
}

void Input::Tell(const InputFeed& feed) {
    if (!feedListener || releasing_) return;
    InputFeed heard = feed;
    heard.frame = Time::frameCount + 1;
    feedListener(heard);
}

// sequence_ and feedListener are left alone, so event numbers keep rising and a recorder stays
// attached across a reset.
void Input::Reset() {
    keys_ = {};
    buttons_ = {};
    axes_ = {};
    pointers_.clear();
    events_.clear();
    lastPointer_ = kMousePointer;
    clockFrame_ = Time::frameCount;
}

void Input::FeedKey(Key key, bool pressed) {
    if (!Valid(key)) return;
    // Called for its clock check. Without it, after a rewind Press would compare with a key held
    // in the old run, and its own late reset could wipe the new press.
    FeedFrame();
    Tell({InputFeed::Kind::Key, static_cast<int>(key), Vector2(0.0f), 0.0f, pressed});
    Press(keys_[Index(key)], pressed);
}

void Input::FeedButton(GamepadButton button, bool pressed) {
    if (button >= GamepadButton::Count) return;
    FeedFrame();
    Tell({InputFeed::Kind::Button, static_cast<int>(button), Vector2(0.0f), 0.0f, pressed});
    Press(buttons_[Index(button)], pressed);
}

void Input::FeedAxis(GamepadAxis axis, float value) {
    if (axis >= GamepadAxis::Count) return;
    FeedFrame();
    // Stored before Tell so that the listener gets the clamped value: 1.7 is heard as 1.
    axes_[Index(axis)] = std::isnan(value) ? 0.0f : Clamp(value, -1.0f, 1.0f);
    Tell({InputFeed::Kind::Axis, static_cast<int>(axis), Vector2(0.0f), axes_[Index(axis)], false});
}

// Slots stay until Reset. Adding one may move the vector, so a returned reference holds only until
// another new id is fed.
PointerState& Input::PointerSlot(int id) {
    for (PointerState& p : pointers_) {
        if (p.id == id) return p;
    }
    pointers_.push_back(PointerState{id});
    return pointers_.back();
}

void Input::PushEvent(int id, PointerPhase phase, const Vector2& position) {
    const std::int64_t frame = FeedFrame();
    // Events of frames that already ran have been replayed; drop them so the list stays short.
    std::erase_if(events_, [&](const PointerEvent& e) { return e.frame < frame; });
    events_.push_back({id, phase, position, frame, ++sequence_});
}

void Input::FeedPointer(int id, float x, float y, bool pressed) {
    CheckClock();
    if (std::isnan(x) || std::isnan(y)) return;
    const Vector2 position(x, y);
    Tell({InputFeed::Kind::Pointer, id, position, 0.0f, pressed});
    PointerState& p = PointerSlot(id);
    const bool moved = p.position != position;
    p.position = position;
    // Tested before p.pressed changes, so a lift counts too; a pointer hovering in place does not
    // take over mousePosition().
    if (pressed || p.pressed || moved) lastPointer_ = id;
    // Down and Up carry the new position, so a press or lift that also moved queues no separate
    // Move.
    if (pressed && !p.pressed) {
        p.pressed = true;
        p.pressPosition = position;
        p.downFrame = FeedFrame();
        PushEvent(id, PointerPhase::Down, position);
    } else if (!pressed && p.pressed) {
        p.pressed = false;
        p.upFrame = FeedFrame();
        PushEvent(id, PointerPhase::Up, position);
    } else if (pressed && moved) {
        PushEvent(id, PointerPhase::Move, position);
    }
}

void Input::ReleaseAll() {
    // Must come before releasing_ is set, or Tell would drop it.
    Tell({InputFeed::Kind::ReleaseAll});
    releasing_ = true;
    for (std::size_t i = 1; i < keys_.size(); ++i) Press(keys_[i], false);
    for (ButtonState& b : buttons_) Press(b, false);
    axes_ = {};
    for (PointerState& p : pointers_) {
        // Going through FeedPointer queues the Up event as a real lift would. The id already has a
        // slot, so pointers_ does not grow under this loop.
        if (p.pressed) FeedPointer(p.id, p.position.x, p.position.y, false);
    }
    releasing_ = false;
}

bool Input::GetKey(Key key) {
    CheckClock();
    return Valid(key) && keys_[Index(key)].held;
}

bool Input::GetKeyDown(Key key) {
    CheckClock();
    return Valid(key) && keys_[Index(key)].downFrame == Time::frameCount;
}

bool Input::GetKeyUp(Key key) {
    CheckClock();
    return Valid(key) && keys_[Index(key)].upFrame == Time::frameCount;
}

bool Input::anyKey() {
    CheckClock();
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& k) { return k.held; });
}

float Input::GetAxis(GamepadAxis axis) {
    CheckClock();
    return axis < GamepadAxis::Count ? axes_[Index(axis)] : 0.0f;
}

bool Input::GetButton(GamepadButton button) {
    CheckClock();
    return button < GamepadButton::Count && buttons_[Index(button)].held;
}

bool Input::GetButtonDown(GamepadButton button) {
    CheckClock();
    return button < GamepadButton::Count && buttons_[Index(button)].downFrame == Time::frameCount;
}

bool Input::GetButtonUp(GamepadButton button) {
    CheckClock();
    return button < GamepadButton::Count && buttons_[Index(button)].upFrame == Time::frameCount;
}

Vector2 Input::mousePosition() {
    CheckClock();
    const PointerState* p = GetPointer(lastPointer_);
    return p != nullptr ? p->position : Vector2(0.0f);
}

bool Input::GetMouseButton() { return touchCount() > 0; }

bool Input::GetMouseButtonDown() {
    CheckClock();
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const PointerState& p) { return p.downFrame == Time::frameCount; });
}

bool Input::GetMouseButtonUp() {
    CheckClock();
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const PointerState& p) { return p.upFrame == Time::frameCount; });
}

int Input::touchCount() {
    CheckClock();
    return static_cast<int>(
        std::count_if(pointers_.begin(), pointers_.end(), [](const PointerState& p) { return p.pressed; }));
}

const PointerState* Input::GetPointer(int id) {
    CheckClock();
    for (const PointerState& p : pointers_) {
        // Points into pointers_, so copy what must outlive the next feed.
        if (p.id == id) return &p;
    }
    return nullptr;
}

const std::vector<PointerState>& Input::pointers() {
    CheckClock();
    return pointers_;
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    CheckClock();
    // May still hold events of earlier frames, since they are dropped only when a new one is
    // pushed; callers must compare `frame`.
    return events_;
}

}  // namespace hunt
