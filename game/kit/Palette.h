// The game's colours, one place for all of them: calm greens and sand for the ground, warm wood
// and roof colours for houses, and one saturated accent per meaning that every builder shares:
// red for danger, gold for coins, prices and titles, cyan for interaction zones and found tracks,
// white for text. Builders take their colours from here instead of keeping their own.
#pragma once

#include "engine/math/Types.h"

namespace hunt::Palette {

/// `color` with its alpha replaced (0..1).
constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// ---- accents, one per meaning ----
inline constexpr Color Gold{0.98f, 0.78f, 0.22f, 1.0f};
inline constexpr Color Danger{0.92f, 0.27f, 0.23f, 1.0f};
inline constexpr Color Cyan{0.25f, 0.88f, 0.94f, 1.0f};
inline constexpr Color Text{1.0f, 1.0f, 1.0f, 1.0f};
/// Buttons that go ahead (accept, buy).
inline constexpr Color Accept{0.24f, 0.64f, 0.30f, 1.0f};
/// Ordinary buttons (close, continue).
inline constexpr Color Button{0.20f, 0.50f, 0.40f, 1.0f};

// ---- interface ----
/// The deep green behind panels, the loading screen and windows (alpha per use).
inline constexpr Color PanelGreen{0.07f, 0.13f, 0.10f, 1.0f};
/// A row or card lying on a panel.
inline constexpr Color PanelRow{0.12f, 0.22f, 0.17f, 1.0f};
/// Darkening over the game behind a panel, and the empty part of bars.
inline constexpr Color Shade{0.03f, 0.06f, 0.05f, 0.82f};
inline constexpr Color DeathShade{0.22f, 0.02f, 0.02f, 0.85f};
/// Secondary captions.
inline constexpr Color Caption{0.80f, 0.88f, 0.84f, 1.0f};
/// Greys out a switch that is off.
inline constexpr Color OffShade{0.05f, 0.05f, 0.05f, 0.55f};
/// Task cards: paper and ink.
inline constexpr Color Paper{0.96f, 0.92f, 0.80f, 1.0f};
inline constexpr Color Ink{0.16f, 0.11f, 0.07f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

// ---- the world ----
inline constexpr Color Wood{0.55f, 0.38f, 0.24f, 1.0f};
inline constexpr Color DarkWood{0.38f, 0.25f, 0.16f, 1.0f};
inline constexpr Color Stone{0.62f, 0.62f, 0.60f, 1.0f};
inline constexpr Color DarkStone{0.40f, 0.40f, 0.42f, 1.0f};
inline constexpr Color Iron{0.35f, 0.36f, 0.40f, 1.0f};
inline constexpr Color Steel{0.82f, 0.84f, 0.88f, 1.0f};
inline constexpr Color Leaves{0.24f, 0.46f, 0.25f, 1.0f};
inline constexpr Color Awning{0.80f, 0.32f, 0.26f, 1.0f};
inline constexpr Color Fur{0.50f, 0.42f, 0.33f, 1.0f};
inline constexpr Color Blood{0.55f, 0.06f, 0.06f, 1.0f};
inline constexpr Color Dust{0.75f, 0.68f, 0.55f, 0.8f};

// ---- people ----
inline constexpr Color Skin{0.96f, 0.80f, 0.66f, 1.0f};
inline constexpr Color TannedSkin{0.82f, 0.66f, 0.54f, 1.0f};
/// The hero stands out from the calm village: a blue tunic and a red hat.
inline constexpr Color HeroTunic{0.20f, 0.42f, 0.78f, 1.0f};
inline constexpr Color HeroHat{0.80f, 0.22f, 0.18f, 1.0f};
inline constexpr Color Trousers{0.31f, 0.26f, 0.22f, 1.0f};
inline constexpr Color Leather{0.58f, 0.40f, 0.22f, 1.0f};
/// The buyers' working clothes.
inline constexpr Color MossTunic{0.42f, 0.47f, 0.36f, 1.0f};
inline constexpr Color Linen{0.62f, 0.57f, 0.47f, 1.0f};
inline constexpr Color FeltHat{0.47f, 0.36f, 0.27f, 1.0f};
/// Muted cloth of villagers and the dead on the ground.
inline constexpr Color Cloth{0.30f, 0.35f, 0.55f, 1.0f};

// ---- monsters ----
// Each species keeps to its own hue so a player tells them apart at a glance from the camera's
// height: grey wolves, brown deer, red demons, green-grey cyclopes. Helpers take a lighter or
// warmer shade of their family.
inline constexpr Color WolfFur{0.50f, 0.52f, 0.57f, 1.0f};
inline constexpr Color WolfPale{0.84f, 0.82f, 0.78f, 1.0f};
inline constexpr Color WolfDark{0.27f, 0.28f, 0.33f, 1.0f};
inline constexpr Color PupFur{0.74f, 0.64f, 0.50f, 1.0f};
inline constexpr Color PupPale{0.95f, 0.90f, 0.80f, 1.0f};
inline constexpr Color BeastEye{1.0f, 0.78f, 0.12f, 1.0f};
inline constexpr Color BeastNose{0.08f, 0.07f, 0.07f, 1.0f};
inline constexpr Color Mouth{0.60f, 0.14f, 0.14f, 1.0f};
/// Horn, antler, claw, tooth.
inline constexpr Color Bone{0.92f, 0.87f, 0.72f, 1.0f};
inline constexpr Color DeerBrown{0.56f, 0.36f, 0.20f, 1.0f};
inline constexpr Color DeerDark{0.32f, 0.20f, 0.11f, 1.0f};
inline constexpr Color DeerPale{0.90f, 0.82f, 0.68f, 1.0f};
inline constexpr Color FawnFur{0.76f, 0.47f, 0.24f, 1.0f};
/// The deer's tail patch and the fawn's spots.
inline constexpr Color Snow{0.97f, 0.96f, 0.93f, 1.0f};
inline constexpr Color Antler{0.86f, 0.78f, 0.60f, 1.0f};
inline constexpr Color DemonSkin{0.72f, 0.12f, 0.10f, 1.0f};
inline constexpr Color DemonDark{0.34f, 0.04f, 0.07f, 1.0f};
inline constexpr Color ImpSkin{0.92f, 0.40f, 0.14f, 1.0f};
inline constexpr Color ImpDark{0.50f, 0.13f, 0.06f, 1.0f};
inline constexpr Color DemonHorn{0.13f, 0.09f, 0.09f, 1.0f};
inline constexpr Color DemonEye{1.0f, 0.92f, 0.25f, 1.0f};
inline constexpr Color CyclopSkin{0.55f, 0.63f, 0.44f, 1.0f};
inline constexpr Color CyclopDark{0.38f, 0.46f, 0.31f, 1.0f};
inline constexpr Color YoungCyclopSkin{0.82f, 0.63f, 0.36f, 1.0f};
inline constexpr Color YoungCyclopDark{0.62f, 0.45f, 0.25f, 1.0f};
inline constexpr Color Loincloth{0.47f, 0.31f, 0.17f, 1.0f};
inline constexpr Color Belt{0.28f, 0.18f, 0.10f, 1.0f};
inline constexpr Color EyeWhite{0.97f, 0.96f, 0.90f, 1.0f};
inline constexpr Color CyclopIris{0.85f, 0.42f, 0.10f, 1.0f};
inline constexpr Color Boulder{0.56f, 0.54f, 0.51f, 1.0f};

}  // namespace hunt::Palette
