// The short colour flash a monster or robber shows when hit.
//
// Lifecycle: a component on the enemy's model, configured in the editor. On Awake each listed
// renderer that has a material at `indexMaterialBlik` gets its own copy of it (so one enemy's
// flash does not light every enemy sharing the material) with the flash colour cleared. Play()
// runs the flash; a new Play() restarts it. Renderers with fewer materials are skipped; a renderer
// added to the list after Awake is not flashed. OnDestroy stops the flash.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace hunt {

class BodyGlow : public Component {
public:
    /// Seconds of one swing between clear and `blikColor`.
    static constexpr float kSwingSeconds = 0.1f;
    /// Swings of one flash: clear, colour, clear, colour, clear, colour.
    static constexpr int kSwings = 5;

    /// Position of the flashing material in each renderer's material list.
    int indexMaterialBlik = 0;
    Color blikColor = Color::white();
    std::vector<Ref<Renderer>> skinnedMeshRenderers;
    /// The animated colour; the emission colour is the one the renderer blends over the body.
    std::string materialColorKey = "_EmissionColor";

    /// Flashes every prepared renderer from clear to `blikColor` and back, ending clear.
    void Play();

    void Awake() override;
    void OnDestroy() override;

    const char* TypeName() const override { return "BodyGlow"; }

private:
    void StopTweens();

    // Held so the copies outlive a renderer that swaps its materials while a flash runs.
    std::vector<std::shared_ptr<Material>> glowMaterials_;
};

}  // namespace hunt
