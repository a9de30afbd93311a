/*
 * Builds a small scene of simple meshes, world-space and screen UI, particles and sound, and runs
 * it in a window. BuildSampleScene lays out the scenery and the hero first, then the camera that
 * follows the hero and the interface, and wires the hero's and effects' components late because
 * they point at objects made before them. From then on the components drive the picture: the stick
 * moves the hero and feeds its animator, while passing time drives the track, the bar, the zone
 * and the monsters. The slider and the button act through listeners.
 */
#include "app/SampleScene.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowBlob.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kit/MonsterFigure.h"
#include "game/types/MonsterType.h"

namespace hunt {

namespace {

// The look of the sample, in the game's palette: calm greens and sand, warm wood, one accent each.
namespace palette {
constexpr Color kGrass = Color::FromHex(0x8CB870);
constexpr Color kGrassDark = Color::FromHex(0x6FA55A);
constexpr Color kSand = Color::FromHex(0xE3CF9A);
constexpr Color kWood = Color::FromHex(0xA66E3F);
constexpr Color kWoodDark = Color::FromHex(0x7A4B2A);
constexpr Color kRoof = Color::FromHex(0xC4553B);
constexpr Color kWall = Color::FromHex(0xF0E2C4);
constexpr Color kLeaves = Color::FromHex(0x4E9A4B);
constexpr Color kTrunk = Color::FromHex(0x7B5636);
constexpr Color kStone = Color::FromHex(0xA7A9A3);
constexpr Color kHero = Color::FromHex(0x3F7FBF);
constexpr Color kSkin = Color::FromHex(0xF2C9A0);
constexpr Color kHat = Color::FromHex(0x5B3A29);
constexpr Color kSteel = Color::FromHex(0xD8DDE3);
// The status line spells this colour out as #F4C542 in its markup, so the two change together.
constexpr Color kGold = Color::FromHex(0xF4C542);
// Shared by the track and the zone, and written again as #45D3E6 in the panel's hint text; a new
// value has to go in both places.
constexpr Color kCyan = Color::FromHex(0x45D3E6);
constexpr Color kDanger = Color::FromHex(0xE5483B);
constexpr Color kPanel = Color(0.12f, 0.16f, 0.2f, 0.82f);
constexpr Color kBackground = Color::FromHex(0x9CC7B4);
}  // namespace palette

// The game's camera: orthographic, 50 degrees down, turned 45 degrees about the vertical.
const Quaternion kViewRotation = Euler(50.0f, 45.0f, 0.0f);
// How far back along the view the follow camera sits. With an orthographic view this does not
// change how large things look; it has to keep the scene in front of the camera and within the far
// plane of 200.
constexpr float kViewDistance = 30.0f;

// A ground point by where it shows: `across` metres to the right of the hero on screen, `ahead`
// metres up the screen (measured on the ground). Keeps the layout composed for the portrait view.
Vector3 OnScreen(float across, float ahead, float height = 0.0f) {
    // The result is a world point around the origin, which is where the hero starts. The 45
    // degrees must match the turn in kViewRotation and the one in SampleHero, or layout and
    // steering stop lining up with the picture. Ground distances ahead look shorter from 50
    // degrees down: 5 m ahead shows as about 3.8 m, since sin 50 is about 0.77.
    const Quaternion yaw = Euler(0.0f, 45.0f, 0.0f);
    return yaw * kVector3Right * across + yaw * kVector3Forward * ahead + Vector3(0.0f, height, 0.0f);
}

// The position is local to the parent, so it is a world position when no parent is given. The
// renderer is returned so that callers can go on to turn or scale the object.
MeshRenderer& AddMesh(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color,
                      const Vector3& position, Transform* parent = nullptr) {
    GameObject& go = scene.CreateGameObject(name, parent);
    go.transform().localPosition = position;
    return go.AddComponent<MeshRenderer>(std::move(mesh), color);
}

/// Steers the hero from the joystick relative to the camera's view and feeds its animator.
class SampleHero : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Animator> animator;
    Ref<CharacterMover> mover;
    float speed = 5.0f;  ///< metres per second at full stick

    // Turns the stick's two axes into a ground direction, turns the hero towards it, moves it and
    // then reports the effort to the animator. Without a joystick the input is zero, so the hero
    // stands still and the animator still gets its 0.
    void Update() override {
        Joystick* stick = joystick.get();
        const Vector2 input = stick != nullptr ? stick->Direction() : Vector2(0.0f);
        // Screen up is the camera's forward on the ground, screen right its right.
        const Quaternion yaw = Euler(0.0f, 45.0f, 0.0f);
        const Vector3 move = (yaw * kVector3Forward) * input.y + (yaw * kVector3Right) * input.x;
        const float amount = Clamp01(Magnitude(move));
        // Near zero there is no direction to look along, so the hero keeps its last facing when
        // the stick is let go.
        if (amount > 0.01f) {
            // The turn is limited by time and not by frame: at 720 degrees a second a full
            // about-face takes 0.25 s.
            transform().SetRotation(
                RotateTowards(transform().rotation(), LookRotation(move), 720.0f * Time::deltaTime));
        }
        // The length of move scales the step, so half stick walks at half speed. At full stick and
        // 60 frames a second one step is 5 / 60, about 0.083 m.
        const Vector3 step = move * speed * Time::deltaTime;
        // The mover takes the step when there is one, so that the crates can stop the hero;
        // setting the position directly is the fallback.
        if (CharacterMover* m = mover.get()) {
            m->Move(step);
        } else {
            transform().SetPosition(transform().position() + step);
        }
        if (Animator* a = animator.get()) a->SetFloat("Speed", amount);
    }
    const char* TypeName() const override { return "SampleHero"; }
};

/// Keeps a world-space canvas turned to the camera so its bar reads flat on screen.
class FaceCamera : public Component {
public:
    // The bar hangs under the hero and would turn with it. Setting the world rotation, not the
    // local one, cancels the hero's turn whatever it is.
    void LateUpdate() override {
        if (Camera* cam = Camera::main()) transform().SetRotation(cam->transform().rotation());
    }
    const char* TypeName() const override { return "FaceCamera"; }
};

/// Scrolls the track line's texture so it flows, and keeps the world bar over the hero filled.
class SampleEffects : public Component {
public:
    Ref<LineRenderer> track;
    Ref<Image> bar;
    Ref<Image> zone;
    Ref<Text> info;
    Ref<Slider> slider;
    // Raised by the button's listener; the chest's own timed bursts are not counted.
    int bursts = 0;

    // Everything here is worked out from the current time or state, not added up, so a skipped
    // frame leaves no drift. Each target is optional and is passed over when its reference is
    // empty.
    void Update() override {
        if (LineRenderer* line = track.get()) line->textureOffset.x = -Time::time * 1.5f;
        // The sine is shifted and halved to swing between 0 and 1; one full swing takes 2 pi /
        // 1.3, about 4.8 s.
        if (Image* image = bar.get()) image->SetFillAmount(0.5f + 0.5f * std::sin(Time::time * 1.3f));
        // Grows from 0.1 at time 0 to full at 3 s, then starts again from empty; later rounds take
        // 1 / 0.3, about 3.3 s.
        if (Image* image = zone.get()) image->SetFillAmount(Repeat(Time::time * 0.3f + 0.1f, 1.0f));
        if (Text* text = info.get()) {
            // 8 stands in when there is no slider, the same value the lens starts with.
            const float zoom = slider.get() != nullptr ? slider->value() : 8.0f;
            // Rounded to the nearest whole number, so a lens of 7.6 reads as 8, where a plain cast
            // would show 7.
            text->text = "Lens <color=#F4C542>" + std::to_string(static_cast<int>(std::lround(zoom))) +
                         "</color>   Bursts <b>" + std::to_string(bursts) + "</b>";
        }
    }
    const char* TypeName() const override { return "SampleEffects"; }
};

/// Puts the monster line-up through its moves on a loop, each held long enough for a screenshot:
/// standing, running, attacking, flinching, beaten to its knees, dead with its head taken.
class SampleMonsters : public Component {
public:
    // What one monster needs from the loop: the animator to drive and the objects to hide when its
    // head is taken.
    struct Figure {
        Ref<Animator> animator;
        std::vector<Ref<GameObject>> headParts;
    };
    std::vector<Figure> figures;

    static constexpr float kMoveSeconds = 4.0f;
    // The order is the playing order. Count is not a move: it must stay last, because MoveAt wraps
    // on it.
    enum class Move { Stand, Run, Attack, Hit, Kneel, Dead, Count };

    // Whole moves elapsed, wrapped at six, so the loop lasts 24 s. At 9 s, 9 / 4 gives 2, which is
    // Attack; at 25 s, 6 wraps to 0 and Stand begins again.
    static Move MoveAt(float seconds) {
        const int index = static_cast<int>(seconds / kMoveSeconds) % static_cast<int>(Move::Count);
        return static_cast<Move>(index);
    }

    void Update() override {
        // Its own clock, started at zero, makes the line-up begin with Stand however long the
        // program has been running.
        clock_ += Time::deltaTime;
        const Move move = MoveAt(clock_);
        // Seconds since the current move began, from 0 up to but not including 4.
        const float into = std::fmod(clock_, kMoveSeconds);
        // Strikes every 1.3 s and blows every 0.6 s, starting with the move.
        const bool strike = move == Move::Attack && Repeats(into, 1.3f);
        // Both beats are decided once, before the loop, so all figures strike or flinch in the
        // same frame. Within 4 s the strikes fall at 0, 1.3, 2.6 and 3.9 s, and the blows at 0.6 s
        // steps up to 3.6 s.
        const bool blow = move == Move::Hit && Repeats(into, 0.6f);
        for (Figure& figure : figures) {
            Animator* a = figure.animator.get();
            if (a == nullptr) continue;
            a->SetFloat("MoveSpeed", move == Move::Run ? 1.0f : 0.0f);
            // Kneel stays set through Dead, so the execution starts from the kneeling state. When
            // the loop returns to Stand both flags clear and the figure can get up again.
            a->SetBool("Kneel", move == Move::Kneel || move == Move::Dead);
            a->SetBool("ExecutionDeath", move == Move::Dead);
            if (strike) a->SetTrigger("Attack");
            if (blow) a->SetTrigger("Hit");
            for (Ref<GameObject>& part : figure.headParts) {
                // Set in both directions each frame, so the head comes back when the loop leaves
                // Dead.
                if (GameObject* p = part.get()) p->SetActive(move != Move::Dead);
            }
        }
        // Stored after the beats are worked out, since Repeats compares this frame's time with the
        // previous one's.
        last_ = into;
    }
    const char* TypeName() const override { return "SampleMonsters"; }

private:
    // Whether a beat `every` seconds apart fell in this frame.
    bool Repeats(float into, float every) const {
        // Time into the move falls just when a new move starts. Taking -1 as the earlier time puts
        // it in the beat before 0, so the first frame counts. Inside a move, going from 1.29 to
        // 1.31 s crosses 1.3: the floors are 0 and 1, and a strike falls.
        const float before = into < last_ ? -1.0f : last_;  // a new move beats at once
        return std::floor(into / every) != std::floor(before / every);
    }

    float clock_ = 0.0f;
    float last_ = 0.0f;
};

// The flat pieces lie at slightly different heights, the ground at 0, the patches at 0.005 and the
// path at 0.01, so they do not flicker against each other and the path covers the patches.
void BuildGround(Scene& scene) {
    auto& ground = AddMesh(scene, "Ground", Mesh::Plane(60.0f, 60.0f), palette::kGrass, {0, 0, 0});
    (void)ground;
    // A sand path crossing the meadow, and darker grass patches to break up the green.
    auto& path = AddMesh(scene, "Path", Mesh::Plane(3.0f, 40.0f), palette::kSand, {0, 0.01f, 0});
    path.transform().SetRotation(Euler(0.0f, 55.0f, 0.0f));
    const Vector3 patches[] = {OnScreen(-2.8f, -0.5f, 0.005f), OnScreen(2.6f, -2.8f, 0.005f),
                               OnScreen(1.5f, 6.5f, 0.005f)};
    for (const Vector3& p : patches) {
        auto& patch = AddMesh(scene, "Grass patch", Mesh::Disc(2.2f, 9), palette::kGrassDark, p);
        // The angle comes from the position, which turns the nine-sided patches differently while
        // keeping the scene the same on each run.
        patch.transform().SetRotation(Euler(0.0f, p.x * 13.0f, 0.0f));
    }
}

void BuildProps(Scene& scene) {
    // Crates the hero bumps into.
    const Vector3 crates[] = {OnScreen(2.4f, 2.2f, 0.5f), OnScreen(3.3f, 1.6f, 0.5f), OnScreen(2.8f, 1.9f, 1.5f),
                              OnScreen(-4.2f, -2.2f, 0.6f)};
    for (const Vector3& p : crates) {
        // The height of the centre tells the size. At 0.6 the crate is 1.2 m and stands on the
        // ground; at 0.5 it is 1 m and also on the ground; at 1.5 it is again 1 m, resting on top
        // of the others. A new crate has to follow this pairing.
        const float size = p.y > 0.55f && p.y < 1.0f ? 1.2f : 1.0f;
        auto& crate = AddMesh(scene, "Crate", Mesh::Box(Vector3(size)), palette::kWood, p);
        crate.transform().SetRotation(Euler(0.0f, p.x * 17.0f, 0.0f));
        crate.gameObject().AddComponent<BoxCollider>().size = Vector3(size);
    }
    // A small house: walls, a two-sided roof, a door.
    GameObject& house = scene.CreateGameObject("House");
    house.transform().SetPositionAndRotation(OnScreen(-2.4f, 5.0f), Euler(0.0f, 20.0f, 0.0f));
    AddMesh(scene, "Walls", Mesh::Box({4.0f, 2.4f, 3.2f}), palette::kWall, {0, 1.2f, 0}, &house.transform());
    house.AddComponent<BoxCollider>().size = Vector3(4.0f, 2.4f, 3.2f);
    // The house's origin is on the ground, so the collider is lifted by half its height to cover
    // the walls, which sit at the same 1.2.
    house.GetComponent<BoxCollider>()->center = Vector3(0, 1.2f, 0);
    for (float side : {-1.0f, 1.0f}) {
        auto& roof = AddMesh(scene, "Roof", Mesh::Box({4.4f, 0.2f, 2.2f}), palette::kRoof, {0, 3.0f, side * 0.85f},
                             &house.transform());
        // The sign of side both places a slab and tilts it, so the two halves mirror each other
        // about the ridge.
        roof.transform().localRotation = Euler(side * 33.0f, 0.0f, 0.0f);
    }
    AddMesh(scene, "Gable", Mesh::Box({3.9f, 0.9f, 1.2f}), palette::kWall, {0, 2.75f, 0}, &house.transform());
    // The wall's face is at z = -1.6, so a door 0.1 thick centred at -1.62 stands out by 0.07 and
    // is not lost in the wall.
    AddMesh(scene, "Door", Mesh::Box({0.9f, 1.5f, 0.1f}), palette::kWoodDark, {0.6f, 0.75f, -1.62f},
            &house.transform());
    // Trees and rocks around the clearing.
    const Vector3 trees[] = {OnScreen(-4.0f, 1.2f), OnScreen(3.9f, 5.8f),  OnScreen(-4.6f, -9.8f),
                             OnScreen(4.8f, -9.6f), OnScreen(0.8f, 9.0f),  OnScreen(-4.4f, 8.0f),
                             OnScreen(4.6f, 0.2f),  OnScreen(0.3f, -10.5f)};
    for (const Vector3& p : trees) {
        GameObject& tree = scene.CreateGameObject("Tree");
        tree.transform().SetPosition(p);
        AddMesh(scene, "Trunk", Mesh::Cylinder(0.22f, 1.4f, 6, false), palette::kTrunk, {0, 0.7f, 0},
                &tree.transform());
        auto& crown =
            AddMesh(scene, "Crown", Mesh::Cone(1.3f, 2.6f, 7), palette::kLeaves, {0, 1.2f, 0}, &tree.transform());
        // A turn taken from the tree's position keeps the seven-sided crowns from all showing the
        // same edge.
        crown.transform().localRotation = Euler(0.0f, p.z * 11.0f, 0.0f);
        AddMesh(scene, "Crown top", Mesh::Cone(0.9f, 1.8f, 7), palette::kLeaves, {0, 2.6f, 0}, &tree.transform());
        tree.AddComponent<ShadowBlob>().radius = 1.3f;
    }
    const Vector3 rocks[] = {OnScreen(3.1f, 3.6f, 0.25f), OnScreen(-2.9f, -2.5f, 0.2f), OnScreen(-3.2f, 3.0f, 0.3f)};
    for (const Vector3& p : rocks) {
        auto& rock = AddMesh(scene, "Rock", Mesh::Sphere(0.55f, 6, 4, false), palette::kStone, p);
        // Flattened to 0.7, the sphere reaches 0.385 m below its centre, while the centres lie 0.2
        // to 0.3 m up, so each rock is partly sunk in the ground.
        rock.transform().localScale = {1.3f, 0.7f, 1.0f};
    }
}

// The monsters in a line-up below the hero, the big ones behind and their helpers in front, each
// turned three-quarters to the camera. Largest on the left so none hides another.
void BuildMonsterLineUp(Scene& scene) {
    GameObject& show = scene.CreateGameObject("Monster line-up");
    auto& monsters = show.AddComponent<SampleMonsters>();
    const MonsterType order[] = {MonsterType::Cyclop, MonsterType::Demon, MonsterType::Deer, MonsterType::Wolf};
    for (int i = 0; i < 4; ++i) {
        // Places the four kinds at -3.0, -0.9, 1.2 and 3.3 m across.
        const float across = -3.0f + 2.1f * static_cast<float>(i);
        for (bool helper : {false, true}) {
            GameObject& root = scene.CreateGameObject(ToString(order[i]), &show.transform());
            // A helper stands 0.5 m to the right and 2.3 m nearer the viewer than its big one.
            // Facing the camera squarely would be 225 degrees, so 180 leaves the figures 45
            // degrees off.
            root.transform().SetPositionAndRotation(OnScreen(across + (helper ? 0.5f : 0.0f), helper ? -6.9f : -4.6f),
                                                    Euler(0.0f, 180.0f, 0.0f));
            const MonsterFigure figure = BuildMonsterFigure(scene, root.transform(), order[i], helper);
            root.AddComponent<ShadowBlob>().radius = figure.radius * 1.3f;
            SampleMonsters::Figure entry;
            entry.animator = figure.animator;
            // The builder hands back plain pointers; they are kept as Refs because SampleMonsters
            // uses them long after this function has returned.
            for (GameObject* part : figure.headParts) entry.headParts.emplace_back(part);
            monsters.figures.push_back(std::move(entry));
        }
    }
}

// Builds the model, its animator, mover, pose and overhead bar, but not its steering: SampleHero
// is added by BuildSampleScene once there is a joystick to point it at.
GameObject& BuildHero(Scene& scene) {
    GameObject& hero = scene.CreateGameObject("Hero");
    // Turned towards the viewer so the sword and face show.
    hero.transform().SetPositionAndRotation({0, 0, 0}, Euler(0.0f, 215.0f, 0.0f));
    auto& animator = hero.AddComponent<Animator>();
    animator.AddFloat("Speed", 0.0f);
    hero.AddComponent<ShadowBlob>().radius = 0.6f;
    auto& mover = hero.AddComponent<CharacterMover>();
    mover.radius = 0.45f;
    mover.height = 1.8f;
    // Half of the 1.8 m height, so the mover's shape starts at the hero's feet, where its origin
    // is.
    mover.center = Vector3(0, 0.9f, 0);

    // Visual parts under a body pivot at the feet, so poses bob, lean and topple the whole model.
    GameObject& body = scene.CreateGameObject("Body", &hero.transform());
    AddMesh(scene, "Torso", Mesh::Capsule(0.42f, 1.3f, 12), palette::kHero, {0, 0.75f, 0}, &body.transform());
    AddMesh(scene, "Head", Mesh::Sphere(0.3f, 12, 8), palette::kSkin, {0, 1.6f, 0}, &body.transform());
    AddMesh(scene, "Hat brim", Mesh::Cylinder(0.4f, 0.06f, 12), palette::kHat, {0, 1.87f, 0}, &body.transform());
    AddMesh(scene, "Hat", Mesh::Cone(0.27f, 0.42f, 10), palette::kHat, {0, 1.89f, 0}, &body.transform());
    AddMesh(scene, "Bag", Mesh::Box({0.5f, 0.55f, 0.25f}), palette::kWoodDark, {0, 1.0f, -0.45f}, &body.transform());
    GameObject& arm = scene.CreateGameObject("Sword arm", &body.transform());
    // This is the point the arm turns about. The hand and the sword are its children, placed lower
    // and further forward, so turning this one object swings both.
    arm.transform().localPosition = {0.45f, 1.15f, 0.05f};
    AddMesh(scene, "Hand", Mesh::Sphere(0.12f, 8, 6), palette::kSkin, {0, -0.35f, 0.1f}, &arm.transform());
    auto& blade =
        AddMesh(scene, "Sword", Mesh::Box({0.08f, 0.08f, 1.0f}), palette::kSteel, {0, -0.35f, 0.6f}, &arm.transform());
    (void)blade;

    auto& pose = hero.AddComponent<CharacterPose>();
    // The pose works on these two pivots and not on the hero itself, which leaves the hero's own
    // transform to SampleHero and the mover.
    pose.body = &body.transform();
    pose.rightArm = &arm.transform();

    // A world-space bar over the hero (the kind enemies and zones carry).
    Canvas& barCanvas = Canvas::Create(scene, "Hero bar", RenderMode::WorldSpace);
    barCanvas.transform().SetParent(&hero.transform(), false);
    barCanvas.transform().localPosition = {0, 2.6f, 0};
    // One canvas unit becomes a centimetre, so the 140 by 22 bar is 1.4 m wide and 0.22 m high.
    barCanvas.transform().localScale = Vector3(0.01f);
    // A world rotation, set after the parenting, so the hero's 215 degrees do not carry over;
    // FaceCamera keeps it up as the hero turns.
    barCanvas.transform().SetRotation(kViewRotation);
    barCanvas.gameObject().AddComponent<FaceCamera>();
    auto& barRoot = static_cast<RectTransform&>(barCanvas.transform());
    barRoot.sizeDelta = {140, 22};
    Image& back = barCanvas.gameObject().AddComponent<Image>();
    back.sprite = {"pill"};
    back.color = Color(0.1f, 0.1f, 0.1f, 0.7f);
    GameObject& fillObject = CreateUIObject(scene, "Fill", &barCanvas.transform());
    auto& fillRect = static_cast<RectTransform&>(fillObject.transform());
    fillRect.StretchToParent();
    // Measured against the stretched anchors, -8 leaves a 4 unit rim of the dark backing on each
    // side; it has to follow StretchToParent to mean that.
    fillRect.sizeDelta = {-8, -8};
    Image& fill = fillObject.AddComponent<Image>();
    fill.sprite = {"pill"};
    fill.color = palette::kDanger;
    // Besides letting the bar fill, this type is how BuildSampleScene tells this image from the
    // backing when it looks for the bar.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    return hero;
}

// Where the two anchors differ, sizeDelta is added to the parent's size along that axis; where
// they are equal, it is the size itself. So anchors of 0 to 1 with -60 mean the parent's width
// less 60.
Text& AddText(Scene& scene, Transform& parent, const std::string& text, float size, TextAnchor alignment,
              const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta, const Vector2& position) {
    GameObject& go = CreateUIObject(scene, "Text", &parent);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.sizeDelta = sizeDelta;
    rt.anchoredPosition = position;
    Text& t = go.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = alignment;
    // Labels let the pointer through, so a press on the button's text reaches the button.
    t.raycastTarget = false;
    return t;
}

}  // namespace

// Fills an empty scene. The order matters where one piece points at another: the hero comes before
// its camera, the canvas before the joystick, and the track, zone, slider and status text before
// the effects that drive them.
void BuildSampleScene(Scene& scene) {
    // Stays open until the function returns, so all objects and components below are made inside
    // it.
    Scene::BuildScope scope(scene);

    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    // The starting lens of 8 is repeated in the follow camera, the slider and the status line's
    // fallback; they should agree, or the view and the number shown differ at the start.
    camera.orthographicSize = 8.0f;
    camera.backgroundColor = palette::kBackground;
    cameraObject.AddComponent<CameraBrain>().defaultBlend.time = 0.6f;

    BuildGround(scene);
    BuildProps(scene);
    BuildMonsterLineUp(scene);
    GameObject& hero = BuildHero(scene);

    // The follow camera: the hero sits a little below the middle of the picture.
    GameObject& vcamObject = scene.CreateGameObject("Follow camera");
    auto& vcam = vcamObject.AddComponent<VirtualCamera>();
    vcam.follow = &hero.transform();
    // Steps back from the hero against the view direction, then up along the picture by 1.5 m,
    // which is what puts the hero below the middle. The offset is built from the same rotation the
    // camera object is given below, so the two have to change together.
    vcam.followOffset = -(kViewRotation * kVector3Forward) * kViewDistance + (kViewRotation * kVector3Up) * 1.5f;
    vcam.followDamping = Vector3(0.25f);
    vcam.lens.orthographicSize = 8.0f;
    vcam.lens.farClipPlane = 200.0f;
    vcamObject.transform().SetRotation(kViewRotation);

    // A found track: a dashed cyan line flowing along the ground towards the chest.
    GameObject& trackObject = scene.CreateGameObject("Track");
    // Turns the object's Z axis straight up. With the TransformZ alignment the ribbon faces that
    // way and lies flat on the ground.
    trackObject.transform().SetRotation(LookRotation(kVector3Up, kVector3Forward));
    auto& track = trackObject.AddComponent<LineRenderer>();
    // A smooth bend from the hero's feet round to the chest.
    std::vector<Vector3> trackPoints;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // Sweeps an oval arc from 198 down to 27 degrees in 17 points. The first lands at about
        // (0.26, -1.47), by the hero's feet; halfway it dips to about (1.0, -3.2); the last is at
        // about (2.66, -2.54), just below the chest on screen.
        const float angle = kPi * (1.1f - 0.95f * t);
        trackPoints.push_back(OnScreen(1.5f + 1.3f * std::cos(angle), -1.9f - 1.4f * std::sin(angle), 0.05f));
    }
    track.SetPositions(std::move(trackPoints));
    track.alignment = LineAlignment::TransformZ;
    track.widthMultiplier = 0.35f;
    track.textureMode = LineTextureMode::Tile;
    track.textureScale = {1.2f, 1.0f};
    // The second list is the opacity: the line starts at a quarter by the hero and is solid from
    // 30 percent of its length on.
    track.colorGradient =
        Gradient({{palette::kCyan, 0.0f}, {palette::kCyan, 1.0f}}, {{0.25f, 0.0f}, {1.0f, 0.3f}, {1.0f, 1.0f}});
    track.material().mainTexture = Texture::Dashes(64, 0.55f);

    // A chest with coins bursting out of it every couple of seconds.
    GameObject& chest = scene.CreateGameObject("Chest");
    chest.transform().SetPositionAndRotation(OnScreen(2.6f, -1.6f), Euler(0.0f, 215.0f, 0.0f));
    AddMesh(scene, "Chest box", Mesh::Box({1.1f, 0.7f, 0.75f}), palette::kWood, {0, 0.35f, 0}, &chest.transform());
    AddMesh(scene, "Chest lid", Mesh::Box({1.15f, 0.2f, 0.8f}), palette::kWoodDark, {0, 0.8f, 0}, &chest.transform());
    AddMesh(scene, "Lock", Mesh::Box({0.18f, 0.22f, 0.05f}), palette::kGold, {0, 0.62f, -0.4f}, &chest.transform());
    chest.AddComponent<ShadowBlob>().radius = 0.9f;
    GameObject& coinsObject = scene.CreateGameObject("Coins", &chest.transform());
    coinsObject.transform().localPosition = {0, 1.0f, 0};
    auto& coins = coinsObject.AddComponent<ParticleSystem>();
    coins.duration = 2.5f;
    coins.loop = true;
    // No steady stream, so coins come just from the bursts and from the button's Emit.
    coins.rateOverTime = 0.0f;
    // Two bursts of 24 in a 2.5 s loop. From 0.1 to 1.4 is 1.3 s, and from 1.4 to the next loop's
    // 0.1 is 1.2 s, so the rhythm stays nearly even across the wrap.
    coins.bursts = {{0.1f, 24}, {1.4f, 24}};
    coins.startLifetime = {0.9f, 1.3f};
    coins.startSpeed = {4.0f, 6.5f};
    coins.startSize = {0.22f, 0.32f};
    coins.startColor = palette::kGold;
    coins.startColor2 = Color::FromHex(0xFFE27A);
    coins.randomColor = true;
    coins.gravityModifier = 1.4f;
    coins.coneAngle = 30.0f;
    coins.simulationSpace = ParticleSimulationSpace::World;
    // Coins stay solid for three quarters of their life and fade over the last quarter, so they do
    // not vanish at full strength.
    coins.colorOverLifetime = Gradient({{Color::white(), 0.0f}}, {{1.0f, 0.0f}, {1.0f, 0.75f}, {0.0f, 1.0f}});
    coins.material().mainTexture = Texture::SoftDot(64, 0.7f);

    // An interaction zone on the ground: a cyan ring whose inside fills radially, as the game's
    // zones do while the hero stands in them.
    GameObject& zone = scene.CreateGameObject("Zone");
    zone.transform().SetPosition(OnScreen(-2.1f, -0.7f, 0.02f));
    auto& ring = zone.AddComponent<MeshRenderer>(Mesh::Disc(1.1f, 40, 0.95f), palette::kCyan);
    // Unlit, the ring keeps its exact cyan and matches the fill inside it.
    ring.sharedMaterial()->lit = false;
    Canvas& zoneCanvas = Canvas::Create(scene, "Zone fill", RenderMode::WorldSpace);
    zoneCanvas.transform().SetParent(&zone.transform(), false);
    zoneCanvas.transform().localPosition = {0, 0.01f, 0};
    zoneCanvas.transform().localRotation = Euler(90.0f, 0.0f, 0.0f);  // lying on the ground, facing up
    zoneCanvas.transform().localScale = Vector3(0.01f);
    // At a scale of 0.01 this is 1.9 m across, twice the ring's inner 0.95, so the fill just meets
    // the ring. Change the disc and this size together.
    static_cast<RectTransform&>(zoneCanvas.transform()).sizeDelta = {190, 190};
    Image& zoneFill = zoneCanvas.gameObject().AddComponent<Image>();
    zoneFill.sprite = {"circle"};
    zoneFill.color = Color(palette::kCyan.r, palette::kCyan.g, palette::kCyan.b, 0.45f);
    zoneFill.type = ImageType::Filled;
    zoneFill.fillMethod = FillMethod::Radial360;
    zoneFill.fillOrigin = static_cast<int>(Origin360::Top);

    // The interface: a panel with a title, a slider (camera lens), a button and a status line,
    // and the floating joystick over the lower half.
    Canvas& canvas = Canvas::Create(scene, "Interface");
    Transform& root = canvas.transform();
    GameObject& panelObject = CreateUIObject(scene, "Panel", &root);
    auto& panel = static_cast<RectTransform&>(panelObject.transform());
    panel.anchorMin = {0.0f, 1.0f};
    panel.anchorMax = {1.0f, 1.0f};
    panel.pivot = {0.5f, 1.0f};
    // The anchors span the top edge, so -80 leaves 40 units free on each side and 430 is the plain
    // height. With the pivot at the top, the -50 below is the gap above the panel.
    panel.sizeDelta = {-80.0f, 430.0f};
    panel.anchoredPosition = {0.0f, -50.0f};
    Image& panelImage = panelObject.AddComponent<Image>();
    panelImage.sprite = {"panel_rounded"};
    panelImage.color = palette::kPanel;

    AddText(scene, panel, "<b>Hunt</b> engine sample", 64.0f, TextAnchor::MiddleCenter, {0, 1}, {1, 1}, {-60, 90},
            {0, -70});
    AddText(scene, panel, "Drag, WASD or a pad to walk. <color=#45D3E6>Cyan</color> marks the track.", 34.0f,
            TextAnchor::MiddleCenter, {0, 1}, {1, 1}, {-80, 60}, {0, -145});

    GameObject& sliderObject = CreateUIObject(scene, "Lens slider", &panel);
    auto& sliderRect = static_cast<RectTransform&>(sliderObject.transform());
    // Equal anchors make the size below absolute. The burst button uses the same -235 from the
    // top, which puts both in one row.
    sliderRect.anchorMin = sliderRect.anchorMax = {0.5f, 1.0f};
    sliderRect.sizeDelta = {760, 44};
    sliderRect.anchoredPosition = {-60, -235};
    Image& track_ = sliderObject.AddComponent<Image>();
    track_.sprite = {"pill"};
    track_.color = Color(1, 1, 1, 0.2f);
    GameObject& fillObject = CreateUIObject(scene, "Fill", &sliderRect);
    auto& fillRect = static_cast<RectTransform&>(fillObject.transform());
    fillRect.sizeDelta = Vector2(0.0f);
    Image& fillImage = fillObject.AddComponent<Image>();
    fillImage.sprite = {"pill"};
    fillImage.color = palette::kGold;
    // The fill and the handle let the pointer through to the bar object, which carries the Slider.
    fillImage.raycastTarget = false;
    GameObject& handleObject = CreateUIObject(scene, "Handle", &sliderRect);
    auto& handleRect = static_cast<RectTransform&>(handleObject.transform());
    handleRect.sizeDelta = {70, 70};
    Image& handleImage = handleObject.AddComponent<Image>();
    handleImage.sprite = {"circle"};
    handleImage.raycastTarget = false;
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    slider.SetMinValue(6.0f);
    slider.SetMaxValue(14.0f);
    // The range is set first so that 8 lies inside it. The listener is added afterwards, so this
    // call does not reach the lens, which already has 8.
    slider.SetValue(8.0f);
    // The listener outlives this function and perhaps the camera, so it holds a Ref and checks it
    // on each change.
    Ref<VirtualCamera> lensTarget(vcam);
    slider.onValueChanged.AddListener([lensTarget](float value) {
        if (VirtualCamera* cam = lensTarget.get()) cam->lens.orthographicSize = value;
    });

    GameObject& buttonObject = CreateUIObject(scene, "Burst button", &panel);
    auto& buttonRect = static_cast<RectTransform&>(buttonObject.transform());
    buttonRect.anchorMin = buttonRect.anchorMax = {1.0f, 1.0f};
    buttonRect.sizeDelta = {150, 84};
    buttonRect.anchoredPosition = {-115, -235};
    Image& buttonImage = buttonObject.AddComponent<Image>();
    buttonImage.sprite = {"button"};
    buttonImage.color = palette::kDanger;
    auto& button = buttonObject.AddComponent<Button>();
    AddText(scene, buttonRect, "<b>Go!</b>", 40.0f, TextAnchor::MiddleCenter, {0, 0}, {1, 1}, {0, 0}, {0, 0});

    // Starts empty; SampleEffects writes the text in its Update.
    Text& info = AddText(scene, panel, "", 40.0f, TextAnchor::MiddleCenter, {0, 0}, {1, 0}, {-60, 70}, {0, 75});

    FloatingJoystick& joystick = FloatingJoystick::Create(scene, root, 0.55f);

    auto& heroLogic = hero.AddComponent<SampleHero>();
    heroLogic.joystick = &joystick;
    heroLogic.animator = hero.GetComponent<Animator>();
    heroLogic.mover = hero.GetComponent<CharacterMover>();

    GameObject& effectsObject = scene.CreateGameObject("Sample effects");
    auto& effects = effectsObject.AddComponent<SampleEffects>();
    effects.track = &track;
    effects.info = &info;
    effects.slider = &slider;
    effects.zone = &zoneFill;
    // Cleared first, so the bar is simply left out if the search below finds nothing. The cast
    // gives the null its pointer type.
    effects.bar = static_cast<Image*>(nullptr);
    // Searches under the hero alone, so the zone's image, which is Filled too, cannot be taken for
    // the bar. A second Filled image under the hero would replace the first, as the last match
    // wins.
    for (Image* image : hero.GetComponentsInChildren<Image>()) {
        if (image->type == ImageType::Filled) effects.bar = image;
    }

    // The button: a click sound, a coin burst and a sword swing.
    SoundDescription clickSound;
    clickSound.name = "click";
    clickSound.duration = 0.12f;
    clickSound.layers = {ToneLayer{Waveform::Triangle, 880.0f, 1320.0f},
                         ToneLayer{Waveform::Noise, 6000.0f, 0.0f, 0.2f}};
    auto& speaker = effectsObject.AddComponent<AudioSource>();
    // The click is made from the description above, so the sample needs no sound file for it.
    speaker.clip = AudioClip::Synthesize(clickSound);
    Ref<ParticleSystem> coinRef(coins);
    Ref<Animator> heroAnimator(hero.GetComponent<Animator>());
    Ref<AudioSource> speakerRef(speaker);
    Ref<SampleEffects> effectsRef(effects);
    // The four targets are held as Refs and checked one by one, so losing one of them does not
    // stop the others.
    button.onClick.AddListener([coinRef, heroAnimator, speakerRef, effectsRef] {
        if (AudioSource* s = speakerRef.get()) s->Play();
        // These 30 come on top of the chest's timed bursts and do not shift their rhythm.
        if (ParticleSystem* ps = coinRef.get()) ps->Emit(30);
        if (Animator* a = heroAnimator.get()) a->SetTrigger("Attack");
        if (SampleEffects* e = effectsRef.get()) ++e->bursts;
    });
}

// Returns 1 when no window opens, with the reason on stderr; otherwise the window loop's own code
// is passed on. Opening the window comes first, so a failure costs no scene building.
int RunSampleWindow(const SampleOptions& options) {
    std::string error;
    std::unique_ptr<Window> window = Window::Open(WindowOptions{}, error);
    if (!window) {
        std::fprintf(stderr, "hunt: %s\n", error.c_str());
        return 1;
    }
    // Kept outside the block so the loop's result is still there once the scene has been torn
    // down.
    int code = 0;
    {
        // The scene goes before the window: its renderer lets go of the window's GPU objects.
        Scene scene;
        scene.GetSystem<AudioDevice>().OpenOutput();
        BuildSampleScene(scene);
        WindowLoopOptions loop;
        loop.seconds = options.seconds;
        loop.screenshot = options.screenshot;
        code = WindowLoop::Run(scene, *window, loop);
    }
    return code;
}

}  // namespace hunt
