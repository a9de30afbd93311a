// A per-scene service that runs in one of the engine steps of the frame (physics world,
// navigation, tweens, input, audio, renderer).
//
// Lifecycle: created on first use by Scene::GetSystem<T>() (usually from a component's OnEnable),
// destroyed with the scene after every object is gone, so components may unregister from it in
// OnDisable/OnDestroy. The frame order itself lives in FrameLoop::RunFrame.
#pragma once

namespace hunt {

class Scene;

enum class FrameStep {
    Input,       // read pointers, keys, pads; drive the joystick
    Physics,     // fixed steps, trigger enter/exit
    Navigation,  // crowd update, agents write their transforms
    Tweens,      // tweens advance and run their callbacks
    Camera,      // camera brains move the real camera, after every LateUpdate
    Audio,       // sources advance their play heads
    Render,      // draw (window mode only)
};

class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    virtual ~SceneSystem() = default;

    /// Called once per frame for each step; ignore the steps that are not yours.
    virtual void Step(FrameStep step) = 0;
    /// Short name for tools (debug overlay).
    virtual const char* SystemName() const = 0;

    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

}  // namespace hunt
