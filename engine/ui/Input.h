// The pointers, keys and gamepad as the game reads them this frame, fed by whoever owns the
// devices: the window layer from SDL events, tests and the autoplay runner by script (InputScript).
//
// Feeding. Call the Feed functions between frames (the window does it while polling events, before
// FrameLoop::RunFrame); what is fed belongs to the next frame that runs. Positions are window
// pixels with the origin at the lower-left corner and +Y up (flip SDL's y: height - y). Pointer ids
// are small stable integers: 0 for the mouse's left button, 1.. for touches (map SDL finger ids to
// them; skip SDL's mouse events that are synthesised from touches). Gamepad axes are -1..1 with
// +Y meaning the stick is pushed up (negate SDL's y); triggers 0..1.
//
// Reading. Held state is current; the edges (down / up "this frame") hold during exactly the
// frame the change was fed for, because each change is stamped with its frame number, so no one
// has to remember to clear them. A press and release fed before the same frame give both edges.
// The event system replays the frame's pointer events in order (PointerEvents), so a quick tap
// is never lost.
//
// Recording. `feedListener`, when set, hears every feed that changed or could change the state,
// as it is made, so a run's input can be stored and fed again on the same frames (--record-input).
//
// Lifecycle: static, one for the process. Reset() clears everything (tests); it also happens by
// itself when Time::Reset() rewinds the frame counter, so a test never inherits a held key.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Types.h"

namespace hunt {

/// Keyboard keys by position on a US layout (SDL scancodes map one to one).
enum class Key : std::uint8_t {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count,
};

enum class PointerPhase : std::uint8_t { Down, Move, Up };

/// One change of one pointer, in the order it was fed.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position{0.0f};
    std::int64_t frame = 0;      ///< the frame it belongs to (Time::frameCount)
    std::uint64_t sequence = 0;  ///< increases with every event ever fed
};

struct PointerState {
    int id = 0;
    Vector2 position{0.0f};       ///< last position fed
    Vector2 pressPosition{0.0f};  ///< where the last press began
    bool pressed = false;
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
};

/// One call of a Feed function, as `Input::feedListener` hears it. Values are as stored (an axis
/// clamped, NaN read as 0), so feeding them again gives the same state.
struct InputFeed {
    enum class Kind : std::uint8_t { Pointer, Key, Axis, Button, ReleaseAll };
    Kind kind = Kind::Pointer;
    int code = 0;            ///< pointer id, or the Key / GamepadAxis / GamepadButton as a number
    Vector2 position{0.0f};  ///< pointers only
    float value = 0.0f;      ///< axes only
    bool pressed = false;    ///< pointers, keys and buttons
    std::int64_t frame = 0;  ///< the frame it belongs to (the next one to run when it was fed)
    bool operator==(const InputFeed&) const = default;
};

namespace detail {
struct InputButtonState {
    bool held = false;
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
};
}  // namespace detail

class Input {
public:
    static constexpr int kMousePointer = 0;

    // ---- feeding ----
    /// Position (window pixels, lower-left origin) and button/finger state of pointer `id`.
    static void FeedPointer(int id, float x, float y, bool pressed);
    /// Repeats of a held key are ignored.
    static void FeedKey(Key key, bool pressed);
    /// Clamped to -1..1; NaN reads as 0.
    static void FeedAxis(GamepadAxis axis, float value);
    static void FeedButton(GamepadButton button, bool pressed);
    /// Lifts every pointer, key and button and centres the sticks (the window lost focus, a pad
    /// was unplugged): edges are raised as if each were let go.
    static void ReleaseAll();
    static void Reset();
    /// Hears each feed (see InputFeed); the lifts ReleaseAll makes are heard as one ReleaseAll.
    static inline std::function<void(const InputFeed&)> feedListener;

    // ---- keys and pad ----
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();
    static float GetAxis(GamepadAxis axis);
    static bool GetButton(GamepadButton button);
    static bool GetButtonDown(GamepadButton button);
    static bool GetButtonUp(GamepadButton button);

    // ---- pointers ----
    /// Where the most recently moved or pressed pointer is (mouse or finger alike).
    static Vector2 mousePosition();
    /// Some pointer is held / went down this frame / was released this frame.
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    /// Pointers held now.
    static int touchCount();
    /// Null for a pointer never fed.
    static const PointerState* GetPointer(int id);
    static const std::vector<PointerState>& pointers();
    /// Recent pointer events in feed order; those of the frame running have `frame` equal to
    /// Time::frameCount.
    static const std::vector<PointerEvent>& PointerEvents();

private:
    using ButtonState = detail::InputButtonState;

    static void CheckClock();
    static std::int64_t FeedFrame();
    static void Press(ButtonState& state, bool pressed);
    static PointerState& PointerSlot(int id);
    static void PushEvent(int id, PointerPhase phase, const Vector2& position);
    static void Tell(const InputFeed& feed);

    static inline std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys_{};
    static inline std::array<ButtonState, static_cast<std::size_t>(GamepadButton::Count)> buttons_{};
    static inline std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes_{};
    static inline std::vector<PointerState> pointers_;
    static inline std::vector<PointerEvent> events_;
    static inline std::uint64_t sequence_ = 0;
    static inline int lastPointer_ = kMousePointer;
    static inline std::int64_t clockFrame_ = 0;
    static inline bool releasing_ = false;  // inside ReleaseAll: its own feeds are not heard
};

}  // namespace hunt
