// The pictures interface images name (`Sprite{"panel_rounded"}`), drawn in code: white shapes the
// image's colour tints. Rounded sprites carry a border so panels and buttons of any size keep
// round corners (nine-slice).
//
// Built-in names: "" / "white" (plain rectangle), "rounded" / "panel_rounded" / "panel" / "button"
// (rounded rectangle),
// "pill" (fully rounded ends), "circle", "ring", "coin", "heart", "star", "arrow", "check", "cross",
// "gradient_down", "joystick_background", "joystick_handle". A game Registers its own pictures
// (full-colour icons painted on an IconCanvas) at start-up, before its content names them.
// Unknown names draw as a plain rectangle (logged once); content names are checked against Has
// when the content loads, so a typo stops the game.
//
// Lifecycle: process-wide and lazy; textures are made on first use and kept for the run. Any
// thread may look up and register: content loading in the background registers its pictures while
// the window draws the loading screen. Register a name once: a second time replaces its picture
// under whoever is drawing it. A picture registered as a painter is painted at its first Get, so a
// run that never draws it (headless, a test, a content check) never pays for the painting.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace hunt {

struct SpriteArt {
    std::shared_ptr<Texture> texture;  ///< null = plain rectangle
    /// Nine-slice border in texture pixels (0 = stretch the whole picture).
    float borderPixels = 0.0f;
    /// Canvas units the border takes when drawn (corner size of a rounded panel).
    float borderUnits = 0.0f;
};

class SpriteLibrary {
public:
    static const SpriteArt& Get(std::string_view name);
    /// Whether `name` draws a picture of its own (built in or registered).
    static bool Has(std::string_view name);
    static void Register(std::string name, SpriteArt art);
    /// Registers `name` now and runs `paint` (once, on whichever thread first gets it) for its picture.
    static void RegisterPainter(std::string name, std::function<SpriteArt()> paint);
};

}  // namespace hunt
