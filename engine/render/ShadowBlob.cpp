/*
 * Lists a blob with the scene's renderer while enabled and derives its size and darkness from
 * height.
 */
#include "engine/render/ShadowBlob.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"

namespace hunt {

void ShadowBlob::OnEnable() { scene().GetSystem<SceneRenderer>().Add(*this); }

void ShadowBlob::OnDisable() {
    if (SceneRenderer* r = scene().FindSystem<SceneRenderer>()) r->Remove(*this);
}

float ShadowBlob::RadiusAt(float height) const {
    // Below ground counts as contact. With fadeHeight 3, height 3 gives 85% of the radius; 70% is
    // the limit.
    const float h = std::max(height, 0.0f);
    return radius * (1.0f - 0.3f * h / (h + fadeHeight));
}

float ShadowBlob::OpacityAt(float height) const {
    const float h = std::max(height, 0.0f);
    return opacity * fadeHeight / (h + fadeHeight);
}

}  // namespace hunt
