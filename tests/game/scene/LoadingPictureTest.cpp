// The picture a window holds while the content loads is the loading screen's first frame, and
// making it (or loading the content behind it) leaves the game that follows as it would have been.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

// One object as it is drawn: where it is, whether it shows, and what its drawing parts hold.
struct Drawn {
    std::string path;
    bool active = false;
    std::vector<std::string> words;
    std::vector<float> numbers;
};

void Add(std::vector<float>& to, std::initializer_list<float> values) { to.insert(to.end(), values); }
void Add(std::vector<float>& to, const Color& c) { Add(to, {c.r, c.g, c.b, c.a}); }

void Describe(const Transform& t, const std::string& parent, std::vector<Drawn>& out) {
    const GameObject& object = t.gameObject();
    Drawn d;
    d.path = parent + "/" + object.name;
    d.active = object.activeInHierarchy();
    const Vector3 p = t.localPosition, s = t.localScale;
    const Quaternion r = t.localRotation;
    Add(d.numbers, {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z});
    if (const RectTransform* rect = RectTransform::Of(&t)) {
        // The bar's fill is where the loading has got to: the game's first frame is a frame into it.
        const float width = object.name == "Fill" ? 0.0f : rect->sizeDelta.x;
        Add(d.numbers,
            {rect->anchorMin.x, rect->anchorMin.y, rect->anchorMax.x, rect->anchorMax.y, rect->anchoredPosition.x,
             rect->anchoredPosition.y, width, rect->sizeDelta.y, rect->pivot.x, rect->pivot.y});
    }
    for (const auto& component : object.components()) {
        const std::string type = component->TypeName();
        // What makes the game's loading screen go: the picture only looks like it.
        if (type == "PromoPanelController" || type == "LoadingRendererZone") continue;
        d.words.push_back(type);
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            d.words.push_back(image->sprite.name);
            Add(d.numbers, image->color);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            d.words.push_back(text->text);
            Add(d.numbers, text->color);
            Add(d.numbers, {text->fontSize});
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            Add(d.numbers, {group->alpha});
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
            Add(d.numbers, {static_cast<float>(mesh->mesh ? mesh->mesh->vertices.size() : 0)});
            for (const auto& material : mesh->sharedMaterials) Add(d.numbers, material->color);
        } else if (const auto* camera = dynamic_cast<const Camera*>(component.get())) {
            Add(d.numbers, {camera->orthographic ? 1.0f : 0.0f, camera->fieldOfView, camera->farClipPlane,
                            static_cast<float>(camera->depth)});
            Add(d.numbers, camera->backgroundColor);
        }
    }
    out.push_back(std::move(d));
    for (const Transform* child : t.children()) Describe(*child, d.path, out);
}

std::vector<Drawn> DescribeAll(const Scene& scene, std::initializer_list<const char*> roots) {
    std::vector<Drawn> out;
    for (const char* root : roots) {
        const GameObject* object = scene.Find(root);
        EXPECT_NE(object, nullptr) << root << " is missing";
        if (object != nullptr) Describe(object->transform(), "", out);
    }
    return out;
}

std::vector<std::string> ShowingCameras(const Scene& scene) {
    std::vector<std::string> names;
    for (const Camera* camera : Camera::allCameras()) {
        if (&camera->scene() == &scene && camera->isActiveAndEnabled()) names.push_back(camera->gameObject().name);
    }
    return names;
}

class LoadingPictureTest : public test::GameSceneFixture {};

TEST_F(LoadingPictureTest, IsWhatTheLoadingScreensFirstFrameShows) {
    Frames(1);
    Scene picture;
    StartupScene::BuildLoadingPicture(picture);
    Canvas::UpdateCanvases(picture);  // as drawing lays it out

    EXPECT_EQ(ShowingCameras(picture), ShowingCameras(*scene));
    const auto* fill =
        RectTransform::Of(picture.Find("PromoCanvas")->transform().Find("PanelContainer/LoadingBar/Fill"));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->sizeDelta.x, 0.0f) << "nothing is loaded yet";
    const std::vector<Drawn> game = DescribeAll(*scene, {"PromoCanvas", "LoadingRendererZone"});
    const std::vector<Drawn> shown = DescribeAll(picture, {"PromoCanvas", "LoadingRendererZone"});
    ASSERT_EQ(shown.size(), game.size());
    for (std::size_t i = 0; i < game.size(); ++i) {
        SCOPED_TRACE(game[i].path);
        EXPECT_EQ(shown[i].path, game[i].path);
        EXPECT_EQ(shown[i].active, game[i].active);
        EXPECT_EQ(shown[i].words, game[i].words);
        ASSERT_EQ(shown[i].numbers.size(), game[i].numbers.size());
        for (std::size_t k = 0; k < game[i].numbers.size(); ++k) {
            // The game's first frame has turned the scene behind the screen a sixtieth of a step.
            EXPECT_NEAR(shown[i].numbers[k], game[i].numbers[k], 0.01f) << "number " << k;
        }
    }
}

// A window loads the content on another thread while it draws the picture: neither may take a
// random number, or the game played after would not be the one a headless run of the seed plays.
// Nor may the loading make scene objects, whose ids would then depend on the threads' timing.
TEST_F(LoadingPictureTest, NeitherItNorTheContentLoadingBehindItTakesRandomNumbers) {
    Random::InitState(42);
    const RandomGenerator before = Random::state;
    const std::uint64_t first = Make("first").GetInstanceID();
    const std::uint64_t idsPerObject = Make("second").GetInstanceID() - first;
    {
        Scene picture;
        StartupScene::BuildLoadingPicture(picture);
    }
    const std::uint64_t afterPicture = Make("after picture").GetInstanceID();
    MemoryPrefsStore otherStore;
    const std::unique_ptr<GameSession> loaded =
        GameSession::LoadInBackground(GameSession::DefaultContentDirectory(), otherStore).get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Make("after loading").GetInstanceID() - afterPicture, idsPerObject) << "loading made scene objects";

    RandomGenerator expected = before;
    EXPECT_EQ(Random::state.NextSeed(), expected.NextSeed()) << "random numbers were drawn";
}

}  // namespace
}  // namespace hunt
