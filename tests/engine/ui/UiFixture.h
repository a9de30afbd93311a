// Scene fixture for widget tests: a portrait window of the reference size, a screen canvas, clean
// input and the headless glyph advance, and helpers to make widgets on the canvas.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

namespace hunt::test {

class UiFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Canvas::SetScreenSize(1080, 1920);
        Text::SetGlyphAdvance({});
        Joystick::OnCreated = nullptr;
        Joystick::OnDestroyed = nullptr;
        canvas = &Canvas::Create(*scene, "Canvas");
        script = std::make_unique<InputScript>(*loop);
    }
    void TearDown() override {
        // Hooks first: a test's hooks capture its locals, and the scene's sticks go below.
        Joystick::OnCreated = nullptr;
        Joystick::OnDestroyed = nullptr;
        script.reset();
        SceneFixture::TearDown();
        Input::Reset();
    }

public:
    RectTransform& Rt(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

    /// A widget of `size` with its centre at `center` (canvas units from the parent's lower-left
    /// corner; on the fixture's canvas that is also screen pixels).
    GameObject& Widget(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        GameObject& object = CreateUIObject(*scene, name, parent != nullptr ? parent : &canvas->transform());
        RectTransform& rt = Rt(object);
        rt.anchorMin = rt.anchorMax = Vector2(0.0f);
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        return object;
    }

    /// A widget with an Image that takes pointers.
    Image& ImageWidget(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        return Widget(name, center, size, parent).AddComponent<Image>();
    }

    EventSystem& events() { return scene->GetSystem<EventSystem>(); }

    Canvas* canvas = nullptr;
    std::unique_ptr<InputScript> script;
};

}  // namespace hunt::test
