/*
 * Paints small pictures from simple shapes and offers them to the sprite library by name. The
 * kRecipes table ties each name to its paint function, and PaintIcon runs one on a fresh canvas.
 * PaintAll does that for the whole table at once, while Register only leaves the library a painter
 * for each name. The paint functions use fixed coordinates of roughly 0 to 100 whatever the pixel
 * size, and later shapes cover earlier ones, so the order of calls matters.
 */
#include "game/frame/GameIcons.h"

#include <mutex>
#include <utility>

#include "engine/render/IconCanvas.h"
#include "engine/render/SpriteLibrary.h"

namespace hunt {

namespace {

Color Rgb(float r, float g, float b) { return Color{r, g, b, 1.0f}; }

const Color kOutline = Rgb(0.16f, 0.11f, 0.09f);
const Color kEyeWhite = Rgb(0.98f, 0.97f, 0.92f);
const Color kPupil = Rgb(0.1f, 0.08f, 0.08f);

void Wolf(IconCanvas& c) {
    const Color fur = Rgb(0.58f, 0.6f, 0.66f), light = Rgb(0.86f, 0.87f, 0.9f), inner = Rgb(0.85f, 0.55f, 0.55f);
    // Mirrors one ear about x = 50: side * 12 puts the first corner at 38 and then at 62. The
    // other paint functions use the same loop for paired parts.
    for (float side : {-1.0f, 1.0f}) {
        c.Polygon({{50 + side * 12, 74}, {50 + side * 40, 96}, {50 + side * 36, 56}}, kOutline);
        c.Polygon({{50 + side * 16, 72}, {50 + side * 37, 90}, {50 + side * 34, 60}}, fur);
        c.Polygon({{50 + side * 22, 72}, {50 + side * 34, 84}, {50 + side * 32, 64}}, inner);
    }
    // Outlines are made by painting a shape in kOutline and then a smaller one over it: 40 by 36
    // under 36 by 32 leaves a rim of 4 units.
    c.Ellipse(50, 50, 40, 36, kOutline);
    c.Ellipse(50, 50, 36, 32, fur);
    c.Polygon({{28, 40}, {72, 40}, {50, 8}}, kOutline);
    c.Polygon({{32, 40}, {68, 40}, {50, 13}}, light);
    c.Ellipse(50, 20, 9, 6, kPupil);
    for (float side : {-1.0f, 1.0f}) {
        c.Ellipse(50 + side * 15, 56, 7, 6, Rgb(0.98f, 0.82f, 0.25f));
        c.Ellipse(50 + side * 15, 56, 3, 5, kPupil);
    }
}

void Deer(IconCanvas& c) {
    const Color fur = Rgb(0.72f, 0.47f, 0.26f), antler = Rgb(0.93f, 0.86f, 0.7f), light = Rgb(0.95f, 0.85f, 0.7f);
    for (float side : {-1.0f, 1.0f}) {
        // Both branches are outlined before either is filled. Finishing one branch first would let
        // the outline of the next cut a dark band across the joint.
        c.Stroke(50 + side * 12, 70, 50 + side * 26, 94, 9, kOutline);
        c.Stroke(50 + side * 22, 86, 50 + side * 40, 92, 9, kOutline);
        c.Stroke(50 + side * 12, 70, 50 + side * 26, 94, 5, antler);
        c.Stroke(50 + side * 22, 86, 50 + side * 40, 92, 5, antler);
        c.Ellipse(50 + side * 34, 64, 14, 7, kOutline);
        c.Ellipse(50 + side * 34, 64, 11, 5, fur);
    }
    // Painted after the antlers and ears so that the head covers their inner ends.
    c.Ellipse(50, 48, 26, 34, kOutline);
    c.Ellipse(50, 48, 22, 30, fur);
    c.Ellipse(50, 26, 14, 12, light);
    c.Ellipse(50, 22, 7, 5, kPupil);
    for (float side : {-1.0f, 1.0f}) c.Disc(50 + side * 11, 56, 5, kPupil);
}

void Demon(IconCanvas& c) {
    const Color skin = Rgb(0.78f, 0.16f, 0.14f), horn = Rgb(0.95f, 0.9f, 0.78f);
    for (float side : {-1.0f, 1.0f}) {
        c.Polygon({{50 + side * 18, 70}, {50 + side * 44, 98}, {50 + side * 34, 64}}, kOutline);
        c.Polygon({{50 + side * 22, 70}, {50 + side * 41, 92}, {50 + side * 32, 66}}, horn);
    }
    c.Ellipse(50, 46, 36, 38, kOutline);
    c.Ellipse(50, 46, 32, 34, skin);
    for (float side : {-1.0f, 1.0f}) {
        c.Polygon({{50 + side * 6, 58}, {50 + side * 26, 62}, {50 + side * 22, 50}}, Rgb(1.0f, 0.86f, 0.2f));
        c.Stroke(50 + side * 4, 66, 50 + side * 26, 70, 4, kOutline);
    }
    // The dark ellipse spans y 20 to 36 and must come before the teeth, which run from 32 down to
    // 22 inside it.
    c.Ellipse(50, 28, 18, 8, kOutline);
    for (float side : {-1.0f, 1.0f})
        c.Polygon({{50 + side * 4, 32}, {50 + side * 12, 32}, {50 + side * 8, 22}}, kEyeWhite);
}

void Cyclop(IconCanvas& c) {
    const Color skin = Rgb(0.46f, 0.72f, 0.34f), dark = Rgb(0.3f, 0.5f, 0.22f);
    // The horn starts at y 80 and the head reaches up to 84, so the head, painted later, hides the
    // horn's flat base.
    c.Polygon({{42, 80}, {58, 80}, {50, 98}}, kOutline);
    c.Polygon({{45, 80}, {55, 80}, {50, 93}}, Rgb(0.9f, 0.84f, 0.7f));
    for (float side : {-1.0f, 1.0f})
        c.Ellipse(50 + side * 40, 50, 8, 12, kOutline), c.Ellipse(50 + side * 40, 50, 5, 9, dark);
    c.Ellipse(50, 48, 38, 36, kOutline);
    c.Ellipse(50, 48, 34, 32, skin);
    // Goes from the largest disc to the smallest; in the opposite order the 17-unit outline would
    // hide the other three.
    c.Disc(50, 58, 17, kOutline);
    c.Disc(50, 58, 14, kEyeWhite);
    c.Disc(50, 57, 7, Rgb(0.25f, 0.45f, 0.75f));
    c.Disc(50, 57, 3.5f, kPupil);
    c.Stroke(32, 76, 68, 76, 5, dark);
    c.Ellipse(50, 28, 16, 6, kOutline);
    for (float side : {-1.0f, 1.0f})
        c.Polygon({{50 + side * 6, 31}, {50 + side * 13, 31}, {50 + side * 9, 38}}, kEyeWhite);
}

void Sword(IconCanvas& c) {
    const Color blade = Rgb(0.85f, 0.88f, 0.93f), edge = Rgb(0.6f, 0.65f, 0.72f), gold = Rgb(0.96f, 0.76f, 0.22f);
    c.Polygon({{22, 34}, {34, 22}, {86, 74}, {94, 94}, {74, 86}}, kOutline);
    c.Polygon({{26, 34}, {34, 26}, {84, 76}, {89, 89}, {76, 84}}, blade);
    c.Stroke(31, 31, 86, 86, 3, edge);
    // The guard runs along x + y = 52 and is wide enough to cover the blade's end corners, where x
    // + y is 56. It therefore has to follow the blade.
    c.Stroke(12, 40, 40, 12, 16, kOutline);
    c.Stroke(12, 40, 40, 12, 10, gold);
    c.Stroke(8, 8, 24, 24, 15, kOutline);
    c.Stroke(8, 8, 24, 24, 9, Rgb(0.55f, 0.32f, 0.18f));
    c.Disc(7, 7, 7, kOutline);
    c.Disc(7, 7, 4.5f, gold);
}

void Radar(IconCanvas& c) {
    const Color sea = Rgb(0.16f, 0.42f, 0.5f), line = Rgb(0.5f, 0.95f, 0.85f);
    c.Disc(50, 50, 46, kOutline);
    c.Disc(50, 50, 42, sea);
    c.Ring(50, 50, 28, 3.5f, line);
    c.Ring(50, 50, 14, 3.5f, line);
    c.Stroke(50, 50, 80, 74, 4.5f, line);
    c.Disc(70, 36, 6, Rgb(1.0f, 0.45f, 0.35f));
    // Comes last to cover the end of the sweep line, which starts at the same point.
    c.Disc(50, 50, 5, line);
}

void Sack(IconCanvas& c) {
    const Color cloth = Rgb(0.78f, 0.58f, 0.34f), shade = Rgb(0.62f, 0.43f, 0.24f), rope = Rgb(0.45f, 0.28f, 0.14f);
    // Body and neck are both outlined before either is filled, so the cloth joins without a dark
    // line between them; the rope then goes over the join.
    c.Ellipse(50, 38, 38, 34, kOutline);
    c.Polygon({{34, 66}, {66, 66}, {76, 90}, {24, 90}}, kOutline);
    c.Ellipse(50, 38, 34, 30, cloth);
    c.Polygon({{38, 66}, {62, 66}, {70, 86}, {30, 86}}, cloth);
    c.Ellipse(58, 30, 16, 14, shade);
    c.Stroke(34, 66, 66, 66, 7, rope);
    c.Ellipse(50, 36, 9, 9, Rgb(0.96f, 0.76f, 0.22f));
}

void Hand(IconCanvas& c) {
    const Color skin = Rgb(0.99f, 0.84f, 0.68f), cuff = Rgb(0.3f, 0.55f, 0.85f);
    c.Stroke(44, 56, 44, 92, 20, kOutline);
    c.Stroke(44, 56, 44, 92, 14, skin);
    // Follows the finger so that the palm covers its lower end.
    c.Polygon({{24, 16}, {72, 16}, {76, 56}, {22, 60}}, kOutline);
    c.Stroke(30, 38, 72, 40, 34, kOutline);
    c.Stroke(30, 38, 72, 40, 28, skin);
    for (float x : {56.0f, 68.0f}) c.Stroke(x, 54, x, 44, 3, Rgb(0.8f, 0.6f, 0.48f));
    c.Polygon({{28, 0}, {72, 0}, {72, 14}, {28, 14}}, cuff);
}

struct Recipe {
    const char* name;
    void (*paint)(IconCanvas&);
};
// To add a picture, write its paint function and add a row here. The painters given to the sprite
// library keep references to these rows and run later, so the table must stay in static storage.
constexpr Recipe kRecipes[] = {
    {"monster_wolf", Wolf},       {"monster_deer", Deer},     {"monster_demon", Demon}, {"monster_cyclop", Cyclop},
    {"icon_attack_force", Sword}, {"icon_find_range", Radar}, {"icon_bag_size", Sack},  {"hand", Hand},
};

std::shared_ptr<Texture> PaintIcon(const Recipe& recipe, int pixels) {
    IconCanvas canvas(pixels);
    recipe.paint(canvas);
    return canvas.Finish(recipe.name);
}

}  // namespace

// Paints afresh on each call and neither reads nor fills the sprite library.
std::vector<NamedIcon> GameIcons::PaintAll(int pixels) {
    std::vector<NamedIcon> icons;
    for (const Recipe& recipe : kRecipes) icons.push_back({recipe.name, PaintIcon(recipe, pixels)});
    return icons;
}

void GameIcons::Register() {
    static std::once_flag once;
    // A thread that arrives during the first call waits for it, so all names are registered once
    // any call returns. Each painter captures a reference to its table row, not to something local
    // to the loop, and so stays valid afterwards.
    std::call_once(once, [] {
        // Painted when first drawn: content only needs the names to exist.
        for (const Recipe& recipe : kRecipes)
            SpriteLibrary::RegisterPainter(recipe.name, [&recipe] { return SpriteArt{PaintIcon(recipe, 128)}; });
    });
}

void GameIcons::PaintRegistered() {
    Register();
    // The returned sprite is ignored; the lookup is made for the painting it sets off. Register
    // has to run first so that the names are known.
    for (const Recipe& recipe : kRecipes) SpriteLibrary::Get(recipe.name);
}

}  // namespace hunt
