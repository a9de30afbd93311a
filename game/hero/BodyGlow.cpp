/*
 * Flashes a model by tweening a colour on material copies. Awake collects the copies in
 * glowMaterials_, and Play and StopTweens work only on that list, finding running tweens by the
 * material set as their target.
 */
#include "game/hero/BodyGlow.h"

#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace hunt {

void BodyGlow::Awake() {
    glowMaterials_.clear();
    if (indexMaterialBlik < 0) return;
    const auto index = static_cast<std::size_t>(indexMaterialBlik);
    for (const Ref<Renderer>& ref : skinnedMeshRenderers) {
        Renderer* renderer = ref.get();
        if (renderer == nullptr || renderer->sharedMaterials.size() <= index) continue;
        // Must come before the lookup below, or the colour would be written to the material other
        // renderers share.
        renderer->materials();  // makes the renderer's own copies, the flashing one among them
        std::shared_ptr<Material> glow = renderer->sharedMaterials[index];
        glow->SetColor(materialColorKey, Color::clear());
        glowMaterials_.push_back(std::move(glow));
    }
}

void BodyGlow::Play() {
    StopTweens();
    TweenManager& tweens = scene().GetSystem<TweenManager>();
    for (const std::shared_ptr<Material>& glow : glowMaterials_) {
        // A flash restarted midway would otherwise begin from a half-lit colour.
        glow->SetColor(materialColorKey, Color::clear());
        tweens
            .To([glow, key = materialColorKey] { return glow->GetColor(key); },
                [glow, key = materialColorKey](const Color& c) { glow->SetColor(key, c); }, blikColor, kSwingSeconds)
            .SetLoops(kSwings, LoopType::Yoyo)
            .SetTarget(glow.get())
            .OnComplete([glow, key = materialColorKey] { glow->SetColor(key, Color::clear()); });
    }
}

void BodyGlow::StopTweens() {
    for (const std::shared_ptr<Material>& glow : glowMaterials_) TweenManager::KillTarget(scene(), glow.get());
}

void BodyGlow::OnDestroy() { StopTweens(); }

}  // namespace hunt
