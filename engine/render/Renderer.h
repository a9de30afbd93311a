// Base of everything drawn in the world (MeshRenderer, LineRenderer, ParticleSystem): its list of
// materials and the per-renderer copies game code asks for.
//
// `sharedMaterials` are shared with every renderer that was given the same material (change one,
// change them all). `material()` / `materials()` first replace the shared ones with this
// renderer's own copies (once; later calls return the same copies), so tinting one object only
// tints that object.
//
// Lifecycle: listed with the scene's SceneRenderer while enabled and active; a disabled renderer
// is not drawn. Headless runs keep the list too (nothing draws it), so code behaves the same.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace hunt {

class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// Among transparent things at about the same distance, higher draws later (on top).
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// The first shared material (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
    }
    /// Makes `m` the only shared material.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    /// This renderer's own copy of the first material (made on first call; a white lit material
    /// when it had none).
    Material& material();
    /// This renderer's own copies of every material.
    std::vector<Material*> materials();

    const char* TypeName() const override { return "Renderer"; }

protected:
    /// What material() makes when the renderer has none; lines and particles want unlit blends.
    virtual std::shared_ptr<Material> DefaultMaterial() const;

private:
    Material& OwnCopy(std::size_t index);
};

}  // namespace hunt
