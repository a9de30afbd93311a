/*
 * Lists each enabled renderer with the scene's SceneRenderer, and swaps shared materials for
 * copies owned by this renderer once game code asks for one it may change.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"

namespace hunt {

void Renderer::OnEnable() { scene().GetSystem<SceneRenderer>().Add(*this); }

void Renderer::OnDisable() {
    if (SceneRenderer* r = scene().FindSystem<SceneRenderer>()) r->Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterials.clear();
    sharedMaterials.push_back(std::move(m));
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const { return Material::Create("Default", Color::white()); }

Material& Renderer::OwnCopy(std::size_t index) {
    auto& slot = sharedMaterials[index];
    if (!slot) slot = DefaultMaterial();
    // The owner mark makes this happen once per slot: a copy already stamped with this renderer is
    // returned as it is, while a material stamped by another renderer is copied again.
    if (slot->instanceOwner_ != this) {
        auto copy = std::make_shared<Material>(*slot);
        copy->name = slot->name + " (Instance)";
        copy->instanceOwner_ = this;
        slot = std::move(copy);
    }
    return *slot;
}

Material& Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.push_back(DefaultMaterial());
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(sharedMaterials.size());
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(&OwnCopy(i));
    return out;
}

}  // namespace hunt
