#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"

#include "UiFixture.h"

namespace hunt {
namespace {

// A pinhole camera at (0, 0, -10) looking along +Z, 960 pixels focal length, centred on the
// 1080 x 1920 test screen: the ui tests cannot link the real camera, and a hand-made one keeps
// the expected screen points easy to read.
constexpr Vector3 kEye{0.0f, 0.0f, -10.0f};
constexpr float kFocal = 960.0f;
constexpr Vector2 kCentre{540.0f, 960.0f};

bool PinholeRay(const Vector2& screen, Vector3& origin, Vector3& direction) {
    origin = kEye;
    direction = glm::normalize(Vector3((screen - kCentre) / kFocal, 1.0f));
    return true;
}

Vector2 Project(const Vector3& world) {
    const Vector3 d = world - kEye;
    return kCentre + Vector2(d.x, d.y) * (kFocal / d.z);
}

// A 4 x 3 m board (400 x 300 canvas units at 1 cm each) standing at the origin, with a button
// of 1 x 1 m left of its centre and a joystick over the whole screen for free presses.
class WorldCanvasFixture : public test::UiFixture {
public:
    Canvas& boardCanvas() { return *board; }

protected:
    void SetUp() override {
        UiFixture::SetUp();
        EventSystem::SetWorldRayProvider(PinholeRay);
        stick = &FloatingJoystick::Create(*scene, canvas->transform(), 1.0f);
        board = MakeBoard("Board", Vector3(0.0f));
        button = MakeButton("Card", *board, {100, 150}, {100, 100});
        button->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override {
        EventSystem::SetWorldRayProvider(nullptr);
        UiFixture::TearDown();
    }

    Canvas* MakeBoard(const std::string& name, const Vector3& position) {
        Canvas& c = Canvas::Create(*scene, name, RenderMode::WorldSpace);
        RectTransform& rt = c.rectTransform();
        rt.sizeDelta = {400, 300};
        rt.localPosition = position;
        rt.localScale = Vector3(0.01f);
        return &c;
    }

    Button* MakeButton(const std::string& name, Canvas& on, Vector2 center, Vector2 size) {
        Image& image = ImageWidget(name, center, size, &on.transform());
        return &image.gameObject().AddComponent<Button>();
    }

    Vector2 ScreenOf(const Button& b) {
        return Project(static_cast<const RectTransform&>(b.transform()).PivotWorldPosition());
    }

    std::string NameAt(Vector2 point) {
        GameObject* hit = events().HitTest(point);
        return hit != nullptr ? hit->name : "";
    }

    FloatingJoystick* stick = nullptr;
    Canvas* board = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// ---- a tap on the card clicks it, wherever the board stands ----

struct Pose {
    const char* name;
    Vector3 position;
    float yawDegrees;
};

class WorldCanvasClick : public WorldCanvasFixture, public ::testing::WithParamInterface<Pose> {};

TEST_P(WorldCanvasClick, TapAtTheProjectedPointClicksTheCard) {
    board->rectTransform().localPosition = GetParam().position;
    board->rectTransform().localRotation = glm::angleAxis(glm::radians(GetParam().yawDegrees), Vector3(0, 1, 0));
    const Vector2 at = ScreenOf(*button);
    script->Press(at);
    EXPECT_EQ(events().PressedObject(Input::kMousePointer), &button->gameObject());
    EXPECT_EQ(events().JoystickOf(Input::kMousePointer), nullptr);
    script->Release();
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Poses, WorldCanvasClick,
                         ::testing::Values(Pose{"FacingTheCamera", {0, 0, 0}, 0.0f},
                                           Pose{"OffToTheSideAndFurther", {2, 1, 6}, 0.0f},
                                           Pose{"TurnedAway", {0, 0, 0}, 50.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorldCanvasFixture, ReleaseOffTheCardIsNoClick) {
    script->Press(ScreenOf(*button));
    script->MoveTo(Project(Vector3(1.5f, 0.0f, 0.0f)));
    script->Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events().PressedObject(Input::kMousePointer), nullptr);
}

// ---- presses the world canvas does not take go to the joystick ----

struct MissCase {
    const char* name;
    std::function<void(WorldCanvasFixture&)> arrange;
    Vector3 worldPoint;  // tapped where this point projects
};

class WorldCanvasMiss : public WorldCanvasFixture, public ::testing::WithParamInterface<MissCase> {};

TEST_P(WorldCanvasMiss, PressGoesToTheJoystick) {
    GetParam().arrange(*this);
    const Vector2 at = Project(GetParam().worldPoint);
    script->Press(at);
    EXPECT_EQ(events().JoystickOf(Input::kMousePointer), stick);
    script->Release();
    EXPECT_EQ(clicks, 0);
}

const Vector3 kOnCard{-1.0f, 0.0f, 0.0f};

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCanvasMiss,
    ::testing::Values(MissCase{"BesideTheCardOnTheBoard", [](auto&) {}, {0.5f, 0.0f, 0.0f}},
                      MissCase{"NoRayProvider", [](auto&) { EventSystem::SetWorldRayProvider(nullptr); }, kOnCard},
                      MissCase{"ProviderWithoutCamera",
                               [](auto&) {
                                   EventSystem::SetWorldRayProvider(
                                       [](const Vector2&, Vector3&, Vector3&) { return false; });
                               },
                               kOnCard},
                      MissCase{"GroupLetsRaycastsThrough",
                               [](auto& f) {
                                   f.boardCanvas().gameObject().template AddComponent<CanvasGroup>().blocksRaycasts =
                                       false;
                               },
                               kOnCard},
                      MissCase{"BoardBehindTheCamera",
                               [](auto& f) { f.boardCanvas().rectTransform().localPosition = Vector3(0, 0, -20); },
                               // The card now sits at (-1, 0, -20); its mirror in front of the camera.
                               {1.0f, 0.0f, 0.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- order between canvases ----

TEST_F(WorldCanvasFixture, ScreenWidgetOverTheCardWins) {
    const Vector2 at = ScreenOf(*button);
    ImageWidget("Hud", at, {40, 40}).gameObject().AddComponent<Button>();
    EXPECT_EQ(NameAt(at), "Hud");
}

TEST_F(WorldCanvasFixture, NearerBoardWinsOverALaterHigherOneBehindIt) {
    // Created later and sorted higher, so only the distance can put the near board first.
    Canvas* far = MakeBoard("FarBoard", Vector3(0, 0, 5));
    far->sortingOrder = 10;
    MakeButton("FarCard", *far, {200, 150}, {400, 300});
    EXPECT_EQ(NameAt(ScreenOf(*button)), "Card");
    // The near board has no picture of its own beside the card, so the far card shows through.
    EXPECT_EQ(NameAt(Project(Vector3(0.5f, 0.0f, 0.0f))), "FarCard");
}

}  // namespace
}  // namespace hunt
