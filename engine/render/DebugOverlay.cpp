/*
 * Draws a Dear ImGui window over the game with frame figures, the scene tree, channels and
 * systems, then the windows that games have registered. Init builds the ImGui context and its SDL
 * and OpenGL backends; until it succeeds, and again after Shutdown, event handling and drawing
 * return at once. Events go through ProcessEvent before a frame, since Draw reads the input state
 * they leave behind. Registered panels live in one process-wide list, apart from any overlay
 * object, so they outlast a Shutdown until they are cleared.
 */
#include "engine/render/DebugOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/signal/Channel.h"
#include "engine/tween/TweenManager.h"

namespace hunt {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A function-local static is built on first use, so a panel can be added before Init or during
// static initialisation.
std::vector<std::pair<std::string, std::function<void()>>>& Panels() {
    static std::vector<std::pair<std::string, std::function<void()>>> panels;
    return panels;
}

void ObjectNode(GameObject& object) {
    // Every tree row has the same label, "node", so the object's address is what tells rows apart
    // and keeps each one's open state its own, even between objects of equal name.
    ImGui::PushID(&object);
    const bool hasChildren = object.ChildCount() > 0;
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow;
    // Grey follows the whole parent chain, while the checkbox below shows the object's own flag: a
    // ticked object under an inactive parent is still grey. The colour is popped before that
    // checkbox can change the state, so push and pop see the same answer.
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(140, 140, 140, 255));
    const bool open = ImGui::TreeNodeEx("node", flags, "%s%s", object.name.c_str(), hasChildren ? "" : " ");
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    if (open) {
        bool active = object.activeSelf();
        if (ImGui::Checkbox("active", &active)) object.SetActive(active);
        ImGui::SameLine();
        ImGui::TextDisabled("tag %s  layer %d", object.tag.c_str(), object.layer);
        for (const auto& component : object.components()) {
            ImGui::PushID(component.get());
            bool enabled = component->enabled();
            if (ImGui::Checkbox("##enabled", &enabled)) component->SetEnabled(enabled);
            ImGui::SameLine();
            ImGui::TextUnformatted(component->TypeName());
            ImGui::PopID();
        }
        // Children are visited only under an open node, so a collapsed subtree costs nothing.
        // TreePop likewise belongs only to a node that opened.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) ObjectNode(object.ChildAt(i));
        ImGui::TreePop();
    }
    ImGui::PopID();
}

}  // namespace

bool DebugOverlay::Init(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the player's working folder
    // Debian's ImGui asserts on a missing font file, so look first; the first font added is the default.
    if (std::filesystem::exists(kFontPath)) io.Fonts->AddFontFromFileTTF(kFontPath, 15.0f);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().Alpha = 0.94f;
    // Each failure below undoes what was already set up, newest first, and leaves `ready_` false.
    if (!ImGui_ImplSDL2_InitForOpenGL(window.native(), window.glContext())) {
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    ready_ = true;
    return true;
}

void DebugOverlay::Shutdown() {
    if (!ready_) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    ready_ = false;
}

bool DebugOverlay::ProcessEvent(const SDL_Event& event) {
    if (!ready_) return false;
    // ImGui gets every event, even those the game will also see; the result only says who should
    // act on it. A key press while a text field has focus gives true, a window resize gives false.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DebugOverlay::AddPanel(std::string title, std::function<void()> draw) {
    Panels().emplace_back(std::move(title), std::move(draw));
}

void DebugOverlay::ClearPanels() { Panels().clear(); }

void DebugOverlay::Draw(Scene& scene, const RenderStats& stats, bool* showShapes) {
    if (!ready_) return;
    // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(340, 420), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Hunt debug (F1)")) {
        // A frame time of 20 ms shows as 50 fps; zero shows 0 rather than dividing by it.
        ImGui::Text("frame %.2f ms  (%.0f fps)", stats.frameMilliseconds,
                    stats.frameMilliseconds > 0 ? 1000.0f / stats.frameMilliseconds : 0.0f);
        ImGui::Text("draw calls %d  triangles %d", stats.drawCalls, stats.triangles);
        ImGui::Text("time %.1f s  scale %.2f  frame %lld", Time::time, Time::timeScale,
                    static_cast<long long>(Time::frameCount));
        const TweenManager* tweens = scene.FindSystem<TweenManager>();
        ImGui::Text("tweens %zu  routines %zu  objects %zu", tweens != nullptr ? tweens->ActiveCount() : 0,
                    scene.routines().RunningCount(), scene.ObjectCount());
        if (showShapes != nullptr) ImGui::Checkbox("collider and navigation shapes", showShapes);
        if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
            for (GameObject* root : scene.RootObjects()) ObjectNode(*root);
        }
        if (ImGui::CollapsingHeader("Channels with listeners")) {
            ChannelRegistry::ForEach([](ChannelBase& channel) {
                if (channel.ListenerCount() > 0)
                    ImGui::Text("%s  %zu", channel.name().c_str(), channel.ListenerCount());
            });
        }
        if (ImGui::CollapsingHeader("Systems")) {
            scene.ForEachSystem([](SceneSystem& system) { ImGui::BulletText("%s", system.SystemName()); });
        }
    }
    ImGui::End();
    // The main window ends at 8 + 420 = 428, so the first panel starts just below it and later
    // ones follow at 650, 860 and so on.
    float nextY = 440.0f;
    for (auto& [title, draw] : Panels()) {
        // Stacked under the main window the first time, so nothing opens on top of it.
        ImGui::SetNextWindowPos(ImVec2(8, nextY), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(340, 200), ImGuiCond_FirstUseEver);
        nextY += 210.0f;
        // The title is also the window's identity, so panels sharing one draw into the same
        // window. A `draw` must not add or clear panels, as this loop is walking their list. End
        // is owed even when Begin returns false for a collapsed window.
        if (ImGui::Begin(title.c_str())) draw();
        ImGui::End();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace hunt
