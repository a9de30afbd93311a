#include "game/kit/MonsterFigure.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/math/Rotation.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "game/kit/Palette.h"

namespace hunt {

namespace {

// The shapes every piece is cut from, flat-shaded with few facets for the low-poly look: a unit
// cube, a ball one unit across, a cone with its base on the origin and its point one unit up, and
// a rod one unit long.
const Mesh& UnitCube() { return *SharedMeshes::Box(Vector3(1.0f)); }
const Mesh& UnitBall() { return *SharedMeshes::Sphere(0.5f, 7, 5, false); }
const Mesh& UnitCone() { return *SharedMeshes::Cone(0.5f, 1.0f, 5); }
const Mesh& UnitRod() { return *SharedMeshes::Cylinder(0.5f, 1.0f, 5, false); }

// One rigid piece of a figure (a torso, a head, a leg): its bits merged into one mesh, each in its
// own flat colour, so a piece is one draw however many bits it has. Positions in the piece's space.
class Piece {
public:
    Piece& Box(const Vector3& at, const Vector3& size, const Color& color, const Vector3& euler = Vector3(0.0f)) {
        builder_.Add(UnitCube(), at, Euler(euler), size, color);
        return *this;
    }
    Piece& Ball(const Vector3& at, const Vector3& size, const Color& color, const Vector3& euler = Vector3(0.0f)) {
        builder_.Add(UnitBall(), at, Euler(euler), size, color);
        return *this;
    }
    /// An egg `width` thick from `from` to `to` (limbs, necks, tails).
    Piece& Lobe(const Vector3& from, const Vector3& to, float width, const Color& color) {
        builder_.Add(UnitBall(), (from + to) * 0.5f, FromToRotation(kVector3Up, to - from),
                     Vector3(width, Magnitude(to - from), width), color);
        return *this;
    }
    /// A rod of `radius` from `from` to `to`.
    Piece& Beam(const Vector3& from, const Vector3& to, float radius, const Color& color) {
        builder_.Add(UnitRod(), (from + to) * 0.5f, FromToRotation(kVector3Up, to - from),
                     Vector3(radius * 2.0f, Magnitude(to - from), radius * 2.0f), color);
        return *this;
    }
    /// A cone from a base of `radius` at `from` to its point at `to` (horns, claws, ears, spikes).
    Piece& Spike(const Vector3& from, const Vector3& to, float radius, const Color& color) {
        builder_.Add(UnitCone(), from, FromToRotation(kVector3Up, to - from),
                     Vector3(radius * 2.0f, Magnitude(to - from), radius * 2.0f), color);
        return *this;
    }
    /// A flat triangle `width` wide at `from`, pointed at `to`, `thickness` through (wing skin, fins).
    Piece& Blade(const Vector3& from, const Vector3& to, float width, float thickness, const Color& color) {
        builder_.Add(UnitCone(), from, FromToRotation(kVector3Up, to - from),
                     Vector3(width, Magnitude(to - from), thickness), color);
        return *this;
    }
    std::shared_ptr<Mesh> Build() { return builder_.Build(); }

private:
    MeshBuilder builder_{"MonsterPiece"};
};

// The joints a species builder hands to the pose. A quadruped's arms are its front legs.
struct Rig {
    Transform* head = nullptr;
    Transform* jaw = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
    Transform* tail = nullptr;
};

// Puts a figure's objects together and keeps the lists the monster's behaviour needs.
class Assembly {
public:
    Assembly(Scene& scene, MonsterFigure& made) : scene_(scene), made_(made) {}

    /// An empty joint a posed part hangs from.
    Transform& Pivot(const char* name, Transform& parent, const Vector3& at, float scale = 1.0f) {
        Transform& t = scene_.CreateGameObject(name, &parent).transform();
        t.localPosition = at;
        t.localScale = Vector3(scale);
        return t;
    }
    /// A drawn piece of the body.
    GameObject& Part(const char* name, Transform& parent, Piece& piece, const Vector3& at = Vector3(0.0f)) {
        GameObject& object = CreateMeshPart(scene_, parent, name, piece.Build(), Color::white(), at);
        made_.bodyRenderers.push_back(object.GetComponent<MeshRenderer>());
        return object;
    }
    /// A drawn piece that goes with the head when it is taken.
    GameObject& HeadPart(const char* name, Transform& parent, Piece& piece, const Vector3& at = Vector3(0.0f)) {
        GameObject& object = Part(name, parent, piece, at);
        made_.headParts.push_back(&object);
        return object;
    }
    Scene& scene() { return scene_; }
    MonsterFigure& made() { return made_; }

private:
    Scene& scene_;
    MonsterFigure& made_;
};

constexpr float kSides[2] = {-1.0f, 1.0f};
const char* Sided(float side, const char* left, const char* right) { return side < 0.0f ? left : right; }

// ---- wolf: low and long, grey, a long snout, pointed ears, a bushy tail; the pup sandy, stubby,
// big-headed.
Rig BuildWolf(Assembly& a, Transform& body, bool young) {
    const Color fur = young ? Palette::PupFur : Palette::WolfFur;
    const Color pale = young ? Palette::PupPale : Palette::WolfPale;
    const Color dark = young ? Palette::Fur : Palette::WolfDark;
    const float leg = young ? 0.40f : 0.50f;
    const float len = young ? 0.82f : 1.0f;  // body length against the adult's
    const float torsoY = leg + 0.14f;
    Rig rig;

    Piece torso;
    torso.Ball({0, torsoY, -0.05f * len}, {0.40f, 0.38f, 1.0f * len}, fur)
        .Ball({0, torsoY + 0.02f, 0.30f * len}, {0.46f, 0.48f, 0.46f}, pale)  // the ruff round the chest
        .Ball({0, torsoY + 0.14f, -0.12f * len}, {0.28f, 0.14f, 0.78f * len}, dark)
        .Ball({0, torsoY - 0.12f, 0.0f}, {0.28f, 0.14f, 0.7f * len}, pale);
    a.Part("Torso", body, torso);

    Transform& head = a.Pivot("Head", body, {0, torsoY + 0.16f, 0.5f * len}, young ? 1.3f : 1.0f);
    const float snout = young ? 0.17f : 0.28f;
    Piece skull;
    skull.Ball({0, 0.05f, 0.08f}, {0.32f, 0.28f, 0.34f}, fur)
        .Ball({0, -0.01f, 0.16f}, {0.28f, 0.16f, 0.26f}, pale)
        .Box({0, 0.025f, 0.17f + snout * 0.5f}, {0.15f, 0.10f, snout}, fur)
        .Box({0, -0.025f, 0.16f + snout * 0.5f}, {0.13f, 0.05f, snout}, pale)
        .Box({0, 0.06f, 0.17f + snout}, {0.07f, 0.06f, 0.05f}, Palette::BeastNose);
    for (float s : kSides) {
        skull.Box({s * 0.085f, 0.09f, 0.22f}, {0.05f, 0.035f, 0.03f}, Palette::BeastEye)
            .Spike({s * 0.09f, 0.14f, 0.02f}, {s * 0.13f, 0.34f, 0.0f}, 0.06f, dark);
    }
    a.made().head = &a.HeadPart("Skull", head, skull).transform();
    Transform& jaw = a.Pivot("Jaw", head, {0, -0.06f, 0.18f});
    Piece mouth;
    mouth.Box({0, -0.02f, snout * 0.4f}, {0.12f, 0.045f, snout * 0.8f}, pale)
        .Box({0, 0.005f, snout * 0.35f}, {0.08f, 0.015f, snout * 0.6f}, Palette::Mouth);
    a.HeadPart("LowerJaw", jaw, mouth);
    rig.head = &head;
    rig.jaw = &jaw;

    for (float s : kSides) {
        Transform& front = a.Pivot(Sided(s, "LeftFrontLeg", "RightFrontLeg"), body, {s * 0.12f, leg, 0.3f * len});
        Piece foreleg;
        foreleg.Box({0, -leg * 0.3f, 0}, {0.11f, leg * 0.6f, 0.13f}, fur)
            .Box({0, -leg * 0.75f, 0}, {0.08f, leg * 0.4f, 0.09f}, fur)
            .Box({0, -leg + 0.025f, 0.03f}, {0.1f, 0.05f, 0.14f}, dark);
        a.Part("Foreleg", front, foreleg);
        (s < 0.0f ? rig.leftArm : rig.rightArm) = &front;

        const float hip = leg + 0.02f;
        Transform& back = a.Pivot(Sided(s, "LeftHindLeg", "RightHindLeg"), body, {s * 0.12f, hip, -0.38f * len});
        Piece hindleg;
        hindleg.Ball({0, -0.08f, -0.02f}, {0.16f, 0.32f, 0.24f}, fur)
            .Box({0, -hip * 0.65f, -0.04f}, {0.08f, hip * 0.5f, 0.09f}, fur)
            .Box({0, -hip + 0.025f, 0.01f}, {0.1f, 0.05f, 0.14f}, dark);
        a.Part("Hindleg", back, hindleg);
        (s < 0.0f ? rig.leftLeg : rig.rightLeg) = &back;
    }

    Transform& tail = a.Pivot("Tail", body, {0, torsoY + 0.08f, -0.52f * len});
    const float t = young ? 0.6f : 1.0f;
    Piece brush;
    brush.Lobe({0, 0.02f, 0.04f}, Vector3(0, -0.34f, -0.4f) * t, 0.21f, fur)
        .Lobe(Vector3(0, -0.26f, -0.3f) * t, Vector3(0, -0.42f, -0.46f) * t, 0.15f, young ? pale : dark);
    a.Part("Brush", tail, brush);
    rig.tail = &tail;
    return rig;
}

// ---- deer: brown, long thin legs, a long neck, branching antlers, a white patch under the tail;
// the fawn red-brown and spotted, without antlers, all ears.
Rig BuildDeer(Assembly& a, Transform& body, bool young) {
    const Color coat = young ? Palette::FawnFur : Palette::DeerBrown;
    const float leg = 0.82f;
    const float torsoY = leg + 0.24f;
    Rig rig;

    Piece torso;
    torso.Ball({0, torsoY, -0.02f}, {0.42f, 0.46f, 1.1f}, coat)
        .Ball({0, torsoY - 0.15f, 0.02f}, {0.32f, 0.16f, 0.86f}, Palette::DeerPale)
        .Ball({0, torsoY, 0.42f}, {0.38f, 0.48f, 0.38f}, coat)
        .Ball({0, torsoY + 0.06f, -0.5f}, {0.32f, 0.34f, 0.14f}, Palette::Snow);
    if (young) {
        for (float s : kSides) {
            for (float z : {-0.32f, -0.1f, 0.12f, 0.32f}) {
                torso.Box({s * 0.16f, torsoY + 0.1f, z}, {0.04f, 0.07f, 0.08f}, Palette::Snow);
                torso.Box({s * 0.07f, torsoY + 0.2f, z + 0.1f}, {0.06f, 0.04f, 0.07f}, Palette::Snow);
            }
        }
    }
    a.Part("Torso", body, torso);

    Transform& tail = a.Pivot("Tail", body, {0, torsoY + 0.16f, -0.56f});
    Piece scut;
    scut.Box({0, -0.06f, -0.03f}, {0.1f, 0.16f, 0.06f}, coat)
        .Box({0, -0.06f, -0.065f}, {0.085f, 0.14f, 0.02f}, Palette::Snow);
    a.Part("Scut", tail, scut);
    rig.tail = &tail;

    // The neck is what bows for a head-butt; the head rides on it.
    Transform& neck = a.Pivot("Neck", body, {0, torsoY + 0.1f, 0.46f});
    Piece throat;
    throat.Lobe({0, -0.05f, -0.02f}, {0, 0.5f, 0.22f}, 0.22f, coat)
        .Lobe({0, 0.0f, 0.06f}, {0, 0.42f, 0.26f}, 0.14f, Palette::DeerPale);
    a.Part("NeckPiece", neck, throat);
    rig.head = &neck;

    Transform& head = a.Pivot("Head", neck, {0, 0.46f, 0.24f}, young ? 1.35f : 1.0f);
    Piece skull;
    skull.Box({0, 0.02f, 0.02f}, {0.2f, 0.2f, 0.24f}, coat)
        .Box({0, -0.035f, 0.21f}, {0.13f, 0.12f, 0.2f}, coat)
        .Box({0, 0.0f, 0.315f}, {0.08f, 0.07f, 0.03f}, Palette::BeastNose)
        .Box({0, -0.095f, 0.19f}, {0.1f, 0.03f, 0.14f}, Palette::DeerPale);
    for (float s : kSides) {
        skull.Box({s * 0.1f, 0.05f, 0.08f}, {0.03f, 0.05f, 0.05f}, Palette::BeastNose)
            .Lobe({s * 0.08f, 0.1f, -0.05f}, {s * (young ? 0.34f : 0.3f), 0.2f, -0.08f}, young ? 0.13f : 0.1f, coat);
    }
    if (!young) {
        // Each antler: a beam sweeping up and out with three tines.
        for (float s : kSides) {
            const Vector3 base{s * 0.06f, 0.11f, -0.03f}, bend{s * 0.16f, 0.26f, -0.08f};
            const Vector3 fork{s * 0.23f, 0.41f, -0.05f}, tip{s * 0.27f, 0.58f, 0.02f};
            skull.Beam(base, bend, 0.034f, Palette::Antler)
                .Beam(bend, fork, 0.03f, Palette::Antler)
                .Spike(fork, tip, 0.03f, Palette::Antler)
                .Spike(bend, {s * 0.12f, 0.37f, 0.1f}, 0.026f, Palette::Antler)
                .Spike(fork, {s * 0.36f, 0.52f, -0.14f}, 0.026f, Palette::Antler)
                .Spike(fork, {s * 0.15f, 0.55f, 0.08f}, 0.024f, Palette::Antler);
        }
    }
    a.made().head = &a.HeadPart("Skull", head, skull).transform();

    for (float s : kSides) {
        Transform& front = a.Pivot(Sided(s, "LeftFrontLeg", "RightFrontLeg"), body, {s * 0.12f, leg, 0.36f});
        Piece foreleg;
        foreleg.Lobe({0, 0.08f, 0}, {0, -leg * 0.45f, 0}, 0.15f, coat)
            .Beam({0, -leg * 0.4f, 0}, {0, -leg + 0.06f, 0.01f}, 0.035f, coat)
            .Box({0, -leg + 0.03f, 0.02f}, {0.07f, 0.06f, 0.09f}, Palette::DeerDark);
        a.Part("Foreleg", front, foreleg);
        (s < 0.0f ? rig.leftArm : rig.rightArm) = &front;

        const float hip = leg + 0.04f;
        Transform& back = a.Pivot(Sided(s, "LeftHindLeg", "RightHindLeg"), body, {s * 0.13f, hip, -0.4f});
        Piece hindleg;
        hindleg.Lobe({0, 0.08f, 0.02f}, {0, -0.42f, -0.06f}, 0.2f, coat)
            .Beam({0, -0.38f, -0.06f}, {0, -hip + 0.06f, 0.0f}, 0.035f, coat)
            .Box({0, -hip + 0.03f, 0.02f}, {0.07f, 0.06f, 0.09f}, Palette::DeerDark);
        a.Part("Hindleg", back, hindleg);
        (s < 0.0f ? rig.leftLeg : rig.rightLeg) = &back;
    }
    return rig;
}

// ---- demon: a hunched red biped with black horns, long clawed arms, bat wings, a spiked back and
// an arrow-tipped tail; the imp orange, big-headed, big-winged, without the spikes.
Rig BuildDemon(Assembly& a, Transform& body, bool young) {
    const Color skin = young ? Palette::ImpSkin : Palette::DemonSkin;
    const Color dark = young ? Palette::ImpDark : Palette::DemonDark;
    const float hip = young ? 0.78f : 0.95f;
    Rig rig;

    Piece torso;
    torso.Ball({0, hip + 0.05f, 0}, {0.55f, 0.35f, 0.4f}, dark)
        .Ball({0, hip + 0.28f, 0}, {0.48f, 0.42f, 0.36f}, skin)
        .Ball({0, hip + 0.6f, 0.06f}, {0.92f, 0.6f, 0.55f}, skin, {15, 0, 0})
        .Box({0, hip + 0.38f, 0.16f}, {0.3f, 0.34f, 0.08f}, dark);
    for (float s : kSides) torso.Ball({s * 0.38f, hip + 0.76f, 0}, {0.34f, 0.3f, 0.34f}, dark);
    if (!young) {
        for (int i = 0; i < 4; ++i) {
            const Vector3 root{0, hip + 0.86f - 0.17f * static_cast<float>(i), -0.2f + 0.02f * static_cast<float>(i)};
            torso.Spike(root, root + Vector3(0, 0.12f, -0.2f), 0.06f, Palette::DemonHorn);
        }
    }
    // Bat wings: a bony arm up to the wrist, three fingers fanning out from it, skin between.
    const float wing = young ? 1.35f : 1.0f;
    for (float s : kSides) {
        const Vector3 shoulder{s * 0.2f, hip + 0.85f, -0.25f};
        const Vector3 wrist = shoulder + Vector3(s * 0.3f, 0.38f, -0.26f) * wing;
        const Vector3 root = shoulder + Vector3(s * 0.08f, -0.28f, -0.04f) * wing;
        torso.Beam(shoulder, wrist, 0.035f, Palette::DemonHorn)
            .Spike(wrist, wrist + Vector3(s * 0.02f, 0.12f, 0), 0.03f, Palette::Bone);
        const Vector3 fingers[] = {{s * 0.2f, 0.12f, -0.26f}, {s * 0.24f, -0.2f, -0.3f}, {s * 0.06f, -0.46f, -0.2f}};
        for (const Vector3& finger : fingers) {
            const Vector3 end = wrist + finger * wing;
            torso.Beam(wrist, end, 0.018f, Palette::DemonHorn).Blade(root, end, 0.42f * wing, 0.03f, dark);
        }
    }
    a.Part("Torso", body, torso);

    Transform& tail = a.Pivot("Tail", body, {0, hip + 0.05f, -0.2f});
    Piece lash;
    lash.Beam({0, 0, 0}, {0, -0.3f, -0.42f}, 0.06f, skin)
        .Beam({0, -0.3f, -0.42f}, {0, -0.6f, -0.7f}, 0.045f, skin)
        .Spike({0, -0.58f, -0.68f}, {0, -0.74f, -0.9f}, 0.1f, Palette::DemonHorn);
    a.Part("Lash", tail, lash);
    rig.tail = &tail;

    Transform& head = a.Pivot("Head", body, {0, hip + 0.87f, 0.2f}, young ? 1.35f : 1.0f);
    Piece skull;
    skull.Box({0, 0.14f, 0.04f}, {0.34f, 0.3f, 0.32f}, skin)
        .Box({0, 0.0f, 0.1f}, {0.28f, 0.12f, 0.26f}, dark)
        .Box({0, 0.22f, 0.19f}, {0.37f, 0.07f, 0.07f}, dark);
    const float horn = young ? 0.5f : 0.62f;
    for (float s : kSides) {
        skull.Box({s * 0.085f, 0.16f, 0.2f}, {0.08f, 0.04f, 0.02f}, Palette::DemonEye)
            .Spike({s * 0.07f, 0.0f, 0.22f}, {s * 0.07f, -0.09f, 0.23f}, 0.025f, Palette::Bone)
            .Spike({s * 0.16f, 0.16f, 0.0f}, {s * 0.3f, 0.22f, -0.06f}, 0.045f, skin)
            .Beam({s * 0.12f, 0.26f, 0.0f}, {s * 0.3f, 0.36f, -0.02f}, 0.065f, Palette::DemonHorn)
            .Spike({s * 0.3f, 0.34f, -0.02f}, {s * 0.38f, horn, 0.1f}, 0.06f, Palette::DemonHorn);
    }
    a.made().head = &a.HeadPart("Skull", head, skull).transform();
    rig.head = &head;

    for (float s : kSides) {
        Transform& arm = a.Pivot(Sided(s, "LeftArm", "RightArm"), body, {s * 0.56f, hip + 0.73f, 0.06f});
        Piece limb;
        limb.Lobe({0, 0.06f, 0}, {0, -0.45f, 0.02f}, 0.22f, skin)
            .Lobe({0, -0.42f, 0.02f}, {0, -0.8f, 0.12f}, 0.19f, skin)
            .Ball({0, -0.86f, 0.12f}, {0.2f, 0.16f, 0.22f}, dark);
        for (float dx : {-0.06f, 0.0f, 0.06f}) {
            limb.Spike({dx, -0.9f, 0.16f}, {dx * 1.5f, -1.12f, 0.26f}, 0.03f, Palette::Bone);
        }
        a.Part("ClawArm", arm, limb);
        (s < 0.0f ? rig.leftArm : rig.rightArm) = &arm;

        Transform& leg = a.Pivot(Sided(s, "LeftLeg", "RightLeg"), body, {s * 0.22f, hip, -0.02f});
        Piece shank;
        shank.Lobe({0, 0.08f, 0.02f}, {0, -hip * 0.47f, 0.08f}, 0.3f, skin)
            .Lobe({0, -hip * 0.44f, 0.08f}, {0, -hip + 0.08f, -0.06f}, 0.18f, dark)
            .Box({0, -hip + 0.05f, 0.07f}, {0.2f, 0.1f, 0.3f}, dark);
        for (float dx : {-0.06f, 0.0f, 0.06f}) {
            shank.Spike({dx, -hip + 0.05f, 0.2f}, {dx * 1.4f, -hip + 0.02f, 0.34f}, 0.035f, Palette::Bone);
        }
        a.Part("Shank", leg, shank);
        (s < 0.0f ? rig.leftLeg : rig.rightLeg) = &leg;
    }
    return rig;
}

// ---- cyclops: a heavy green-grey giant in a loincloth with one great eye, a horn and tusks; its
// right fist holds the rock it throws. The young one ochre, big-headed, hornless, with a topknot.
Rig BuildCyclop(Assembly& a, Transform& body, bool young) {
    const Color skin = young ? Palette::YoungCyclopSkin : Palette::CyclopSkin;
    const Color dark = young ? Palette::YoungCyclopDark : Palette::CyclopDark;
    const float hip = young ? 0.95f : 1.15f;
    Rig rig;

    Piece torso;
    torso.Ball({0, hip + 0.6f, 0.05f}, {1.35f, 1.2f, 1.05f}, skin)
        .Ball({0, hip + 1.15f, 0}, {1.5f, 0.8f, 0.95f}, skin)
        .Ball({0, hip + 1.32f, -0.25f}, {1.0f, 0.6f, 0.6f}, skin)
        .Box({0, hip + 0.15f, 0}, {1.15f, 0.45f, 0.92f}, Palette::Loincloth)
        .Box({0, hip - 0.13f, 0.42f}, {0.45f, 0.5f, 0.06f}, Palette::Loincloth)
        .Box({0, hip - 0.13f, -0.42f}, {0.5f, 0.45f, 0.06f}, Palette::Loincloth)
        .Box({0, hip + 0.37f, 0}, {1.2f, 0.14f, 0.97f}, Palette::Belt);
    for (float s : kSides) torso.Ball({s * 0.72f, hip + 1.3f, 0}, {0.5f, 0.45f, 0.5f}, skin);
    a.Part("Torso", body, torso);

    Transform& head = a.Pivot("Head", body, {0, hip + 1.5f, 0.18f}, young ? 1.25f : 1.0f);
    Piece skull;
    skull.Ball({0, 0.32f, 0.02f}, {0.7f, 0.7f, 0.64f}, skin)
        .Box({0, 0.53f, 0.28f}, {0.56f, 0.1f, 0.14f}, dark)
        .Ball({0, 0.36f, 0.3f}, {0.44f, 0.38f, 0.14f}, Palette::EyeWhite)
        .Ball({0, 0.36f, 0.365f}, {0.22f, 0.22f, 0.05f}, Palette::CyclopIris)
        .Ball({0, 0.36f, 0.39f}, {0.1f, 0.1f, 0.03f}, Palette::BeastNose)
        .Box({0, 0.13f, 0.3f}, {0.32f, 0.06f, 0.06f}, dark);
    for (float s : kSides) {
        skull.Ball({s * 0.36f, 0.33f, 0}, {0.1f, 0.2f, 0.14f}, skin);
        if (!young) skull.Spike({s * 0.12f, 0.11f, 0.31f}, {s * 0.14f, 0.24f, 0.35f}, 0.035f, Palette::Bone);
    }
    if (young) {
        skull.Spike({0, 0.62f, -0.02f}, {0, 0.8f, -0.12f}, 0.09f, Palette::Belt);
    } else {
        skull.Spike({0, 0.64f, 0.04f}, {0, 0.84f, 0.12f}, 0.08f, Palette::Bone);
    }
    a.made().head = &a.HeadPart("Skull", head, skull).transform();
    rig.head = &head;

    for (float s : kSides) {
        Transform& arm = a.Pivot(Sided(s, "LeftArm", "RightArm"), body, {s * 0.95f, hip + 1.27f, 0});
        Piece limb;
        limb.Lobe({0, 0.1f, 0}, {0, -0.7f, 0}, 0.42f, skin)
            .Lobe({0, -0.62f, 0.02f}, {0, -1.25f, 0.08f}, 0.45f, skin)
            .Box({0, -1.2f, 0.07f}, {0.42f, 0.1f, 0.42f}, Palette::Belt)
            .Ball({0, -1.4f, 0.1f}, {0.42f, 0.38f, 0.44f}, dark);
        a.Part("Fist", arm, limb);
        (s < 0.0f ? rig.leftArm : rig.rightArm) = &arm;

        Transform& leg = a.Pivot(Sided(s, "LeftLeg", "RightLeg"), body, {s * 0.4f, hip, 0});
        Piece column;
        column.Lobe({0, 0.15f, 0}, {0, -hip * 0.52f, 0.02f}, 0.52f, skin)
            .Lobe({0, -hip * 0.44f, 0.02f}, {0, -hip + 0.12f, 0}, 0.42f, skin)
            .Box({0, -hip * 0.72f, 0.01f}, {0.44f, 0.12f, 0.46f}, Palette::Loincloth)
            .Box({0, -hip + 0.08f, 0.1f}, {0.46f, 0.16f, 0.66f}, dark);
        a.Part("Column", leg, column);
        (s < 0.0f ? rig.leftLeg : rig.rightLeg) = &leg;
    }

    // The rock sits against the front of the right fist; it is not part of the body (it leaves).
    Transform& holder = a.Pivot("RockHolder", *rig.rightArm, {0, -1.42f, 0.32f});
    a.made().rockHolder = &holder;
    Piece stone;
    stone.Ball({0, 0, 0}, {0.52f, 0.44f, 0.5f}, Palette::Boulder)
        .Ball({0.1f, 0.1f, 0.04f}, {0.28f, 0.24f, 0.28f}, Palette::DarkStone);
    a.made().rock = &CreateMeshPart(a.scene(), holder, "Rock", stone.Build(), Color::white(), Vector3(0.0f));
    return rig;
}

// How each species moves: its step, its strike and how it goes down. Lengths in the figure's own
// metres (the model's scale shrinks them with a helper).
void Tune(CharacterPose& pose, MonsterType type, bool helper) {
    switch (type) {
        case MonsterType::Wolf:
            pose.gait = CharacterPose::Gait::Quadruped;
            pose.stepRate = 3.0f;
            pose.bobHeight = 0.05f;
            pose.strideAngle = 38.0f;
            pose.attackDuration = 0.6f;
            pose.lungeDistance = 0.45f;
            pose.kneelDrop = 0.3f;
            pose.fallLift = 0.2f;
            break;
        case MonsterType::Deer:
            pose.gait = CharacterPose::Gait::Quadruped;
            pose.stepRate = 2.4f;
            pose.bobHeight = 0.06f;
            pose.strideAngle = 28.0f;
            pose.attackDuration = 0.8f;
            pose.lungeDistance = 0.5f;
            pose.kneelDrop = 0.5f;
            pose.fallLift = 0.22f;
            break;
        case MonsterType::Demon:
            pose.hangingArms = true;
            pose.stepRate = 2.6f;
            pose.bobHeight = 0.08f;
            pose.attackDuration = 0.6f;
            pose.kneelDrop = 0.35f;
            pose.fallLift = 0.55f;
            break;
        case MonsterType::Cyclop:
            pose.hangingArms = true;
            pose.stepRate = 1.6f;
            pose.bobHeight = 0.12f;
            pose.strideAngle = 28.0f;
            // A throw is slow to wind up: the rock comes back over the shoulder before it flies.
            pose.attackDuration = 1.2f;
            pose.kneelDrop = 0.45f;
            pose.fallLift = 0.9f;
            break;
    }
    // The little ones trip along faster.
    if (helper) pose.stepRate *= 1.25f;
}

float ModelScale(MonsterType type) {
    switch (type) {
        case MonsterType::Wolf:
            return 0.62f;
        case MonsterType::Deer:
            return 0.6f;
        case MonsterType::Demon:
            return 0.55f;
        case MonsterType::Cyclop:
            return 0.6f;
    }
    return 1.0f;
}

// Metres from the body's axis to its flank, seen from above, at the adult's size.
float BodyRadius(MonsterType type) {
    switch (type) {
        case MonsterType::Wolf:
            return 0.45f;
        case MonsterType::Deer:
            return 0.5f;
        case MonsterType::Demon:
            return 0.55f;
        case MonsterType::Cyclop:
            return 0.95f;
    }
    return 0.5f;
}

}  // namespace

MonsterFigure BuildMonsterFigure(Scene& scene, Transform& parent, MonsterType type, bool helper) {
    MonsterFigure made;
    GameObject& model = scene.CreateGameObject("Model", &parent);
    Transform& m = model.transform();
    const float scale = helper ? ModelScale(type) : 1.0f;
    m.localScale = Vector3(scale);
    made.model = &model;
    made.animator = &model.AddComponent<Animator>();

    // Everything hangs from the body's pivot on the ground, so a fall takes the whole figure over.
    Transform& body = scene.CreateGameObject("Body", &m).transform();
    Assembly assembly(scene, made);
    Rig rig;
    switch (type) {
        case MonsterType::Wolf:
            rig = BuildWolf(assembly, body, helper);
            break;
        case MonsterType::Deer:
            rig = BuildDeer(assembly, body, helper);
            break;
        case MonsterType::Demon:
            rig = BuildDemon(assembly, body, helper);
            break;
        case MonsterType::Cyclop:
            rig = BuildCyclop(assembly, body, helper);
            break;
    }
    HUNT_ASSERT(made.head != nullptr,
                "BuildMonsterFigure takes one of AllMonsterTypes; this MonsterType is out of range");

    auto& pose = model.AddComponent<CharacterPose>();
    pose.animator = made.animator;
    pose.body = &body;
    pose.head = rig.head;
    pose.jaw = rig.jaw;
    pose.leftArm = rig.leftArm;
    pose.rightArm = rig.rightArm;
    pose.leftLeg = rig.leftLeg;
    pose.rightLeg = rig.rightLeg;
    pose.tail = rig.tail;
    pose.speedParameter = "MoveSpeed";
    pose.kneelParameter = "Kneel";
    pose.deathParameter = "ExecutionDeath";
    Tune(pose, type, helper);
    made.pose = &pose;

    // The top of the figure as built, so a health bar clears antlers and horns.
    float top = parent.position().y;
    for (const MeshRenderer* renderer : made.bodyRenderers) top = std::max(top, renderer->bounds().max.y);
    made.height = top - parent.position().y;
    made.radius = BodyRadius(type) * scale;
    return made;
}

}  // namespace hunt
