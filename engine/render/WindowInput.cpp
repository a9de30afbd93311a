/*
 * Translates SDL mouse, touch, keyboard and controller events into Input feeds. Handle sorts each
 * event by type, maps its code or position through the lookup helpers and forwards the result at
 * once, so nothing is queued here. What must outlive a single event (open controllers, finger ids,
 * the mouse button) sits in one process-wide State shared by the static methods. End releases what
 * Handle opened, while LostFocus drops held input but keeps the controllers open.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/render/Window.h"
#include "engine/ui/Input.h"

namespace hunt {

namespace {

struct State {
    // Raw handles opened by Handle, never null; each stays here until it is closed, on unplugging
    // or in End.
    std::vector<SDL_GameController*> controllers;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id 1..
    // Left button as last reported; motion events are fed with this rather than with a button
    // state of their own.
    bool mouseHeld = false;
};

State& Devices() {
    static State state;
    return state;
}

// Scancodes name physical key positions, so the result does not depend on the keyboard layout. The
// range branches need both enums to list their keys consecutively in the same order:
// SDL_SCANCODE_D is 3 past A, which gives Key::A + 3. Unmapped keys give Key::None, which Handle
// drops.
Key KeyFor(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        // SDL numbers 0 after 9, so it falls outside the 1 to 9 range above and needs its own
        // case.
        case SDL_SCANCODE_0:
            return Key::Alpha0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

// Writes `axis` only when it returns true. The caller's variable starts uninitialised, so it must
// test the result before reading it.
bool AxisFor(Uint8 sdlAxis, GamepadAxis& axis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            axis = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            axis = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            axis = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            axis = GamepadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            axis = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            axis = GamepadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

// Same contract as AxisFor: an unmapped button returns false and leaves `button` unwritten.
bool ButtonFor(Uint8 sdlButton, GamepadButton& button) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            button = GamepadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            button = GamepadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            button = GamepadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            button = GamepadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            button = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            button = GamepadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            button = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            button = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            button = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            button = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            button = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            button = GamepadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            button = GamepadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            button = GamepadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            button = GamepadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

// SDL gives window coordinates from the top-left in logical pixels; the game reads drawable
// pixels from the bottom-left (the same pixels the renderer and the canvases use).
Vector2 ToScreen(const Window& window, float x, float y) {
    const Vector2Int logical = window.size();
    const Vector2Int drawable = window.drawableSize();
    // Drawable pixels per logical unit, above 1 on high-density displays. A zero-sized window
    // falls back to 1 instead of dividing by zero.
    const float sx = logical.x > 0 ? static_cast<float>(drawable.x) / logical.x : 1.0f;
    const float sy = logical.y > 0 ? static_cast<float>(drawable.y) / logical.y : 1.0f;
    // The flip uses the drawable height, after scaling: in an 800x600 window drawn at 1600x1200,
    // (100, 150) becomes (200, 1200 - 300) = (200, 900).
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

// Returns the finger's pointer id, or -1 when it is unknown and `create` is false. An id stays
// with its finger until Handle sees it lifted or the map is cleared.
int FingerPointer(SDL_FingerID finger, bool create) {
    auto& fingers = Devices().fingers;
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    if (!create) return -1;
    // Finds the lowest id no finger holds: with 1 and 3 in use, 1 is taken, the loop steps to 2,
    // and the break leaves before another increment, so 2 is returned.
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, used] : fingers) taken = taken || used == id;
        if (!taken) break;
    }
    fingers[finger] = id;
    return id;
}

}  // namespace

void WindowInput::Begin(Window&) {
    // Pads already plugged in arrive as "device added" events on the first pump.
    SDL_GameControllerEventState(SDL_ENABLE);
}

void WindowInput::End(Window&) {
    // Close before clearing, since the vector holds plain pointers and would not release them
    // itself.
    for (SDL_GameController* c : Devices().controllers) SDL_GameControllerClose(c);
    Devices().controllers.clear();
    Devices().fingers.clear();
    Devices().mouseHeld = false;
}

void WindowInput::BeginFrame(Window&) {}

void WindowInput::Handle(Window& window, const SDL_Event& event) {
    State& s = Devices();
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            // SDL also synthesises mouse events from touches; those are skipped because the finger
            // cases already feed the same contact.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 p = ToScreen(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            Input::FeedPointer(Input::kMousePointer, p.x, p.y, s.mouseHeld);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            s.mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = ToScreen(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            Input::FeedPointer(Input::kMousePointer, p.x, p.y, s.mouseHeld);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vector2Int logical = window.size();
            // Touch positions arrive as fractions of the window, so they are brought to logical
            // units first: x = 0.25 in an 800-wide window is 200.
            const Vector2 p = ToScreen(window, event.tfinger.x * static_cast<float>(logical.x),
                                       event.tfinger.y * static_cast<float>(logical.y));
            // Only a finger going down may claim an id. Motion or release of a finger forgotten by
            // LostFocus gets -1 and is ignored until it touches again.
            const int id = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const bool held = event.type != SDL_FINGERUP;
            Input::FeedPointer(id, p.x, p.y, held);
            // The id is freed only after the release was fed under it, so the next finger can
            // reuse it.
            if (!held) s.fingers.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key feeds one press and later one release.
            if (event.key.repeat != 0) break;
            const Key key = KeyFor(event.key.keysym.scancode);
            if (key != Key::None) Input::FeedKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis;
            if (!AxisFor(event.caxis.axis, axis)) break;
            // Scales SDL's signed 16-bit reading to about -1 to 1; 16384 becomes roughly 0.5, or
            // -0.5 on a vertical stick axis.
            float value = static_cast<float>(event.caxis.value) / 32767.0f;
            // SDL's sticks read +Y downwards; the game's read +Y as pushed up.
            if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
            Input::FeedAxis(axis, value);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton button;
            if (ButtonFor(event.cbutton.button, button))
                Input::FeedButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while in the removed event it is an instance id. SDL
            // reports axes and buttons only for opened controllers; one that fails to open is not
            // stored.
            if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) s.controllers.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Comparing sizes afterwards tells whether the removed device was one opened here;
            // otherwise held input is left alone.
            const auto before = s.controllers.size();
            std::erase_if(s.controllers, [&](SDL_GameController* c) {
                // The predicate runs once per element, so closing the handle inside it happens
                // exactly once, just before its pointer is erased.
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != event.cdevice.which) return false;
                SDL_GameControllerClose(c);
                return true;
            });
            // An unplugged pad must not leave the hero walking.
            if (s.controllers.size() != before) Input::ReleaseAll();
            break;
        }
        default:
            break;
    }
}

void WindowInput::EndFrame(Window&) {}

void WindowInput::LostFocus() {
    // Without this, the next mouse motion would feed the pointer as held again after ReleaseAll
    // lifted it.
    Devices().mouseHeld = false;
    Devices().fingers.clear();
    Input::ReleaseAll();
}

bool WindowInput::Rumble(int milliseconds) {
    bool any = false;
    for (SDL_GameController* c : Devices().controllers) {
        // Both motors at two thirds: a short buzz that reads as feedback, not as an alarm.
        const Uint16 strength = milliseconds > 0 ? 0xAAAA : 0;
        // Zero or negative durations send zero strength for zero time, which stops a running
        // rumble. SDL returns 0 on success, so one controller accepting the call is enough for
        // true.
        if (SDL_GameControllerRumble(c, strength, strength, static_cast<Uint32>(milliseconds > 0 ? milliseconds : 0)) ==
            0) {
            any = true;
        }
    }
    return any;
}

}  // namespace hunt
