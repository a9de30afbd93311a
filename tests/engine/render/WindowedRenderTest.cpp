// Draws into a real OpenGL window (SDL's offscreen driver when there is no display, an Xvfb
// window under xvfb-run) and reads the picture back: the only tests that see what a player sees.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// Mesa keeps driver allocations until the process ends, which the leak checker reports; leave
// the GPU driver's allocations out of it (memory errors are still caught).
#define HUNT_IGNORE_DRIVER_LEAKS_BEGIN() __lsan_disable()
#define HUNT_IGNORE_DRIVER_LEAKS_END() __lsan_enable()
#else
#define HUNT_IGNORE_DRIVER_LEAKS_BEGIN() (void)0
#define HUNT_IGNORE_DRIVER_LEAKS_END() (void)0
#endif

namespace hunt {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // (x, y) from the top-left, as image files store them.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {-1.0f, -1.0f, -1.0f};  // matches no colour
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
};

class WindowedRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        HUNT_IGNORE_DRIVER_LEAKS_BEGIN();
        Time::Reset();
        Input::Reset();
        Application::Reset();
        WindowOptions options;
        options.width = 270;
        options.height = 480;
        options.msaaSamples = 0;
        options.allowOffscreen = true;
        std::string error;
        window = Window::Open(options, error);
        if (!window) GTEST_SKIP() << "no OpenGL window here: " << error;
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        scene.reset();
        window.reset();
        Application::Reset();
        Input::Reset();
        HUNT_IGNORE_DRIVER_LEAKS_END();
    }

    Picture Shoot() {
        // One file per process: ctest runs these cases side by side.
        const auto path =
            std::filesystem::temp_directory_path() / ("hunt_render_test_" + std::to_string(::getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(scene->GetSystem<SceneRenderer>().Screenshot(path, &error)) << error;
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
        if (data != nullptr) {
            p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
            stbi_image_free(data);
        }
        std::filesystem::remove(path);
        EXPECT_GT(p.width, 0) << "the screenshot could not be read back";
        return p;
    }

    Camera& GameCamera() {
        GameObject& go = scene->CreateGameObject("Main Camera");
        auto& cam = go.AddComponent<Camera>();
        cam.orthographicSize = 5.0f;
        cam.backgroundColor = Color(0.0f, 0.0f, 0.0f);
        const Quaternion rotation = Euler(50.0f, 45.0f, 0.0f);
        go.transform().SetPositionAndRotation(-Forward(rotation) * 20.0f, rotation);
        return cam;
    }
    MeshRenderer& Box(const Vector3& at, const Color& color, float size = 1.0f) {
        GameObject& go = scene->CreateGameObject("box");
        go.transform().SetPosition(at);
        auto& r = go.AddComponent<MeshRenderer>(Mesh::Box(Vector3(size)), color);
        r.sharedMaterial()->lit = false;  // exact colours to compare against
        return r;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Scene> scene;
};

// Events pushed as the display would send them.
void PushKeyDown(SDL_Scancode scancode) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = scancode;
    SDL_PushEvent(&key);
}
/// A left press at (x, y) in window points, y from the top.
void PushLeftPress(int x, int y) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
}
void PushWindowEvent(Uint8 event) {
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = event;
    SDL_PushEvent(&window);
}

bool Near(const Color& a, const Color& b, float tolerance = 0.08f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

TEST_F(WindowedRenderTest, TheWorldLandsWhereTheCameraMathsSaysAndTheRightWayRound) {
    Camera& cam = GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    Box({0, 0, 0}, Color::red());
    const Vector3 east{2.5f, 0.0f, 0.0f};  // +X: upper right in the game's view
    Box(east, Color::blue(), 0.8f);
    const Picture p = Shoot();
    ASSERT_EQ(p.width, window->drawableSize().x);
    ASSERT_EQ(cam.pixelWidth, p.width) << "the renderer gives the camera the window size";

    auto pixelOf = [&](const Vector3& world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        return p.At(static_cast<int>(s.x), p.height - 1 - static_cast<int>(s.y));  // screen y is up, rows go down
    };
    EXPECT_TRUE(Near(pixelOf({0, 0.5f, 0}), Color::red()));
    EXPECT_TRUE(Near(pixelOf(east + Vector3(0, 0.4f, 0)), Color::blue()));
    const Vector3 eastOnScreen = cam.WorldToScreenPoint(east);
    EXPECT_GT(eastOnScreen.x, p.width / 2);
    EXPECT_GT(eastOnScreen.y, p.height / 2);
    EXPECT_TRUE(Near(p.At(2, 2), Color::black())) << "background where nothing is";
}

TEST_F(WindowedRenderTest, FrontFacesShowAndBackFacesAreCulled) {
    Camera& cam = GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    const Quaternion facingCamera = cam.transform().rotation();       // a quad faces -Z: towards the viewer
    const Vector3 left{-1.0f, 1.0f, 1.0f}, right{1.0f, 1.0f, -1.0f};  // 1.4 m either side of the middle
    for (const auto& [at, rotation, color] :
         {std::tuple{left, facingCamera, Color::green()},
          std::tuple{right, facingCamera * AngleAxis(180.0f, kVector3Up), Color::white()}}) {
        GameObject& go = scene->CreateGameObject("quad");
        go.transform().SetPositionAndRotation(at, rotation);
        go.AddComponent<MeshRenderer>(Mesh::Quad(1.5f, 1.5f), color).sharedMaterial()->lit = false;
    }
    const Picture p = Shoot();
    auto pixelOf = [&](const Vector3& world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        return p.At(static_cast<int>(s.x), p.height - 1 - static_cast<int>(s.y));
    };
    EXPECT_TRUE(Near(pixelOf(left), Color::green()));
    EXPECT_TRUE(Near(pixelOf(right), Color::black())) << "the quad turned away is culled";
}

TEST_F(WindowedRenderTest, ScreenCanvasIsDrawnOverTheWorldWithYUp) {
    GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    Box({0, 0, 0}, Color::red(), 3.0f);
    Canvas& canvas = Canvas::Create(*scene, "ui");
    GameObject& corner = CreateUIObject(*scene, "corner", &canvas.transform());
    auto& rt = static_cast<RectTransform&>(corner.transform());
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
    rt.sizeDelta = {300, 300};  // reference units: about 75 pixels here
    corner.AddComponent<Image>().color = Color::green();
    GameObject& middle = CreateUIObject(*scene, "middle", &canvas.transform());
    static_cast<RectTransform&>(middle.transform()).sizeDelta = {100, 100};
    middle.AddComponent<Image>().color = Color::white();
    const Picture p = Shoot();
    EXPECT_TRUE(Near(p.At(5, p.height - 5), Color::green())) << "anchored bottom-left shows bottom-left";
    EXPECT_FALSE(Near(p.At(5, 5), Color::green()));
    EXPECT_TRUE(Near(p.At(p.width / 2, p.height / 2), Color::white())) << "the interface covers the world";
}

// Opaque things are drawn nearest first, whatever order they were made in: what is in front still
// shows in front, a floor under them included.
TEST_F(WindowedRenderTest, NearerOpaqueThingsShowInFrontWhateverTheirOrder) {
    Camera& cam = GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    const Vector3 before{-1.2f, 0.5f, 1.2f}, after{1.2f, 0.5f, -1.2f};
    Box(before, Color::red());
    GameObject& floor = scene->CreateGameObject("floor");
    floor.AddComponent<MeshRenderer>(Mesh::Plane(20.0f, 20.0f), Color::green()).sharedMaterial()->lit = false;
    Box(after, Color::blue());
    const Picture p = Shoot();
    auto pixelOf = [&](const Vector3& world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        return p.At(static_cast<int>(s.x), p.height - 1 - static_cast<int>(s.y));
    };
    EXPECT_TRUE(Near(pixelOf(before + Vector3(0, 0.5f, 0)), Color::red()));
    EXPECT_TRUE(Near(pixelOf(after + Vector3(0, 0.5f, 0)), Color::blue()));
    EXPECT_TRUE(Near(pixelOf({0, 0, 3.5f}), Color::green())) << "the floor where nothing stands";
}

// Particles drawn without a material of their own share one dot: a dot made for each draw was a
// new texture every frame, and the software renderer kept each one in our memory until the sweep.
TEST_F(WindowedRenderTest, PlainParticlesDrawFrameAfterFrameWithoutNewGpuCopies) {
    GameCamera();
    auto& renderer = scene->GetSystem<SceneRenderer>();
    ASSERT_TRUE(renderer.Attach(*window));
    for (int i = 0; i < 3; ++i) {
        GameObject& go = scene->CreateGameObject("sparks");
        go.transform().SetPosition(Vector3(static_cast<float>(i) - 1.0f, 0.5f, 0.0f));
        auto& sparks = go.AddComponent<ParticleSystem>();
        sparks.sharedMaterials.clear();
        sparks.Emit(20);
        ASSERT_GT(sparks.particleCount(), 0);
    }
    renderer.Step(FrameStep::Render);
    const std::size_t settled = renderer.stats().gpuCopies;
    for (int frame = 0; frame < 60; ++frame) renderer.Step(FrameStep::Render);
    EXPECT_EQ(renderer.stats().gpuCopies, settled);
    EXPECT_GT(renderer.stats().drawCalls, 0);
}

// Glyph atlases hold coverage alone: a letter must show in its colour where it covers and let the
// background through between its strokes, never a dark box around it.
TEST_F(WindowedRenderTest, TextShowsItsColourOnlyWhereTheGlyphsCover) {
    GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    Canvas& canvas = Canvas::Create(*scene, "ui");
    GameObject& back = CreateUIObject(*scene, "back", &canvas.transform());
    static_cast<RectTransform&>(back.transform()).StretchToParent();
    back.AddComponent<Image>().color = Color::blue();
    GameObject& label = CreateUIObject(*scene, "label", &canvas.transform());
    auto& rt = static_cast<RectTransform&>(label.transform());
    rt.sizeDelta = {1000, 800};
    auto& text = label.AddComponent<Text>();
    text.text = "HH";
    text.fontSize = 600.0f;  // about 150 pixels here: the largest atlas, drawn a little bigger
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::red();
    const Picture p = Shoot();
    int stems = 0, other = 0;
    bool inStem = false;
    for (int x = 0; x < p.width; ++x) {
        const Color c = p.At(x, p.height / 2 - 20);  // through the upper halves of the stems
        const bool isRed = Near(c, Color::red(), 0.15f);
        if (isRed && !inStem) ++stems;
        inStem = isRed;
        if (!isRed && !Near(c, Color::blue(), 0.15f)) ++other;
    }
    EXPECT_EQ(stems, 4) << "two letters, two stems each, with the background showing between them";
    EXPECT_LT(other, 24) << "only the soft edges of the strokes are in between";
}

// A picture drawn smaller than it is samples its smaller levels, which the renderer makes itself:
// each must be the average of the pixels above it, in every channel.
TEST_F(WindowedRenderTest, AShrunkPictureShowsTheAverageOfItsPixels) {
    GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    auto checker = std::make_shared<Texture>("checker", 64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) checker->SetPixel(x, y, (x + y) % 2 == 0 ? Color::red() : Color::blue());
    }
    SpriteLibrary::Register("test_checker", SpriteArt{checker});
    Canvas& canvas = Canvas::Create(*scene, "ui");
    GameObject& shrunk = CreateUIObject(*scene, "shrunk", &canvas.transform());
    static_cast<RectTransform&>(shrunk.transform()).sizeDelta = {64, 64};  // about 16 pixels here
    shrunk.AddComponent<Image>().sprite = Sprite{"test_checker"};
    const Picture p = Shoot();
    EXPECT_TRUE(Near(p.At(p.width / 2, p.height / 2), Color(0.5f, 0.0f, 0.5f)))
        << "got " << p.At(p.width / 2, p.height / 2).r << " " << p.At(p.width / 2, p.height / 2).g << " "
        << p.At(p.width / 2, p.height / 2).b;
}

// A picture repainted after it was first drawn shows its new pixels at every size: the copy on the
// graphics side is refilled, levels and all, not left as it was.
TEST_F(WindowedRenderTest, ARepaintedPictureShowsItsNewPixels) {
    GameCamera();
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().Attach(*window));
    auto picture = std::make_shared<Texture>("repainted", 64, 64);
    const auto paint = [&](const Color& c) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) picture->SetPixel(x, y, c);
        }
    };
    paint(Color::red());
    SpriteLibrary::Register("test_repainted", SpriteArt{picture});
    Canvas& canvas = Canvas::Create(*scene, "ui");
    const auto show = [&](const char* name, float side) {
        GameObject& go = CreateUIObject(*scene, name, &canvas.transform());
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.sizeDelta = {side, side};
        rt.anchoredPosition = {side > 100.0f ? -200.0f : 200.0f, 0.0f};
        go.AddComponent<Image>().sprite = Sprite{"test_repainted"};
    };
    show("full", 256);   // about 64 pixels here: the picture as it is
    show("shrunk", 32);  // about 8 pixels: one of its smaller levels
    const Picture before = Shoot();
    const int fullX = before.width / 2 - 50, shrunkX = before.width / 2 + 50, y = before.height / 2;
    ASSERT_TRUE(Near(before.At(fullX, y), Color::red()));
    ASSERT_TRUE(Near(before.At(shrunkX, y), Color::red()));
    paint(Color::blue());
    picture->MarkChanged();
    const Picture after = Shoot();
    EXPECT_TRUE(Near(after.At(fullX, y), Color::blue()));
    EXPECT_TRUE(Near(after.At(shrunkX, y), Color::blue()));
}

// The game scene takes over the loading picture's renderer: it draws with the shaders and glyph
// atlases the first one made after that scene is gone, and text measures with the headless
// advance in between, as it does before any renderer starts.
TEST_F(WindowedRenderTest, TheNextSceneDrawsWithWhatTheLastOneReleased) {
    const float headless = Text::Advance(U'W', 100.0f, false);
    SceneRenderer::GpuObjects gpu;
    float drawn = 0.0f;
    {
        Scene first;
        ASSERT_TRUE(first.GetSystem<SceneRenderer>().Attach(*window));
        drawn = Text::Advance(U'W', 100.0f, false);
        first.GetSystem<SceneRenderer>().Step(FrameStep::Render);
        gpu = first.GetSystem<SceneRenderer>().Release();
        EXPECT_FALSE(first.GetSystem<SceneRenderer>().attached());
    }
    ASSERT_NE(gpu, nullptr);
    EXPECT_NE(drawn, headless) << "the font's advance was never handed to the text";
    EXPECT_EQ(Text::Advance(U'W', 100.0f, false), headless);

    GameCamera();
    Canvas& canvas = Canvas::Create(*scene, "ui");
    GameObject& label = CreateUIObject(*scene, "label", &canvas.transform());
    static_cast<RectTransform&>(label.transform()).StretchToParent();
    auto& text = label.AddComponent<Text>();
    text.text = "H";
    text.fontSize = 600.0f;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::red();
    scene->GetSystem<SceneRenderer>().Attach(*window, std::move(gpu));
    EXPECT_EQ(Text::Advance(U'W', 100.0f, false), drawn);
    const Picture p = Shoot();
    int red = 0;
    for (int x = 0; x < p.width; ++x) red += Near(p.At(x, p.height / 2), Color::red(), 0.15f) ? 1 : 0;
    EXPECT_GT(red, 10) << "the letter's bar shows across the middle";
}

// A still picture held while something else is made: drawn without a frame of game time, so no
// component starts or updates, and left attached; a quit ends the wait.
TEST_F(WindowedRenderTest, AHeldPictureRunsNoFrameAndEndsWhenDoneOrOnAQuit) {
    struct Counter : Component {
        int calls = 0;
        void Start() override { ++calls; }
        void Update() override { ++calls; }
        const char* TypeName() const override { return "Counter"; }
    };
    GameCamera();
    Canvas& canvas = Canvas::Create(*scene, "ui");
    GameObject& back = CreateUIObject(*scene, "back", &canvas.transform());
    static_cast<RectTransform&>(back.transform()).StretchToParent();
    back.AddComponent<Image>().color = Color::green();
    Counter& counter = back.AddComponent<Counter>();
    int asked = 0;
    EXPECT_EQ(WindowLoop::ShowUntil(*scene, *window, [&asked] { return ++asked == 3; }), 0);
    EXPECT_EQ(asked, 3);
    EXPECT_GE(window->framesShown(), 1);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(counter.calls, 0);
    ASSERT_TRUE(scene->GetSystem<SceneRenderer>().attached());
    const Picture p = Shoot();
    EXPECT_TRUE(Near(p.At(p.width / 2, p.height / 2), Color::green()));

    Application::RequestQuit();
    EXPECT_EQ(WindowLoop::ShowUntil(*scene, *window, [] { return false; }), 0);
}

TEST_F(WindowedRenderTest, EventsReachInputAndTheAppHooks) {
    // The display's own focus changes for a new window (which depend on what earlier windows did)
    // come first, before the events under test.
    for (int i = 0; i < 5; ++i) {
        window->PumpEvents();
        SDL_Delay(10);
    }
    int quits = 0;
    std::vector<bool> pauses;
    window->onQuit = [&] { ++quits; };
    window->onPause = [&](bool paused) { pauses.push_back(paused); };
    FrameLoop loop(*scene);

    PushKeyDown(SDL_SCANCODE_W);
    PushLeftPress(10, 20);
    window->PumpEvents();
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    const Vector2Int drawable = window->drawableSize();
    const float scale = static_cast<float>(drawable.y) / window->size().y;
    // The press position, not the pointer's latest one: under Xvfb the real pointer's own motion
    // event may follow the pushed press.
    const PointerState* mouse = Input::GetPointer(Input::kMousePointer);
    ASSERT_NE(mouse, nullptr);
    EXPECT_NEAR(mouse->pressPosition.x, 10.0f * scale, 0.5f);
    EXPECT_NEAR(mouse->pressPosition.y, drawable.y - 20.0f * scale, 0.5f) << "screen y counts up from the bottom";

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PumpEvents();
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetKey(Key::W)) << "nothing stays held while the window is away";
    EXPECT_EQ(pauses, std::vector<bool>{true});
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->PumpEvents();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
}

// A replay shown in the window: the player's pointer and keys reach neither Input nor the hooks
// (the debug overlay could change the game under the recording), a focus loss lets go of nothing
// the recording holds, and Esc is the only key heard, as closing the window.
TEST_F(WindowedRenderTest, AWatchingWindowKeepsThePlayersInputOut) {
    int quits = 0;
    int hooked = 0;
    window->onQuit = [&] { ++quits; };
    window->onPause = [](bool) {};
    const int hook = window->AddEventHook([&](const SDL_Event& event) { hooked += event.type == SDL_KEYDOWN; });
    window->playerInput = false;
    FrameLoop loop(*scene);
    Input::FeedKey(Key::D, true);  // what the recording fed

    PushKeyDown(SDL_SCANCODE_W);
    PushLeftPress(0, 0);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PumpEvents();
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetKey(Key::D)) << "a focus loss let go of the recording's input";
    EXPECT_EQ(hooked, 0);
    EXPECT_EQ(quits, 0);

    PushKeyDown(SDL_SCANCODE_ESCAPE);
    window->PumpEvents();
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Input::GetKey(Key::Escape)) << "the viewer's Esc stops the replay, it does not play in it";
    window->RemoveEventHook(hook);
}

}  // namespace
}  // namespace hunt
