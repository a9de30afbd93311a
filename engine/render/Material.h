// How a surface looks: a flat colour (`_Color`), optional texture with scale and offset, an
// emission colour for flashes, and whether it is lit and how it blends.
//
// Shared or per renderer, as game code expects: renderers hold shared materials
// (Renderer::sharedMaterials); Renderer::material() / materials() give that renderer its own copy
// the first time they are called, so tinting one enemy does not tint them all.
//
// Named properties: "_Color" is `color`, "_EmissionColor" is `emission`, "_MainTex_ST"-style
// scale/offset are the fields; other names are kept in a small table so game code may store and
// read them back (the shader ignores them).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace hunt {

enum class BlendMode {
    Opaque,       ///< depth-written, drawn first
    Transparent,  ///< alpha blended, drawn back to front after opaque things
    Additive,     ///< adds light (sparks, glows)
};

class Material {
public:
    std::string name;
    Color color = Color::white();
    /// Blended over the lit colour by its alpha (0 = none, 1 = this colour alone): white at about
    /// 0.8 is the short hit flash.
    Color emission = Color::clear();
    std::shared_ptr<Texture> mainTexture;  ///< null = plain colour
    Vector2 mainTextureScale{1.0f, 1.0f};
    Vector2 mainTextureOffset{0.0f, 0.0f};
    BlendMode blend = BlendMode::Opaque;
    /// Lit by the scene light (meshes) or flat (lines, particles, markers).
    bool lit = true;
    /// Draw order inside the same blend group (lower first); ground decals use it to sit under marks.
    int renderQueue = 0;

    Material() = default;
    explicit Material(std::string materialName, const Color& c = Color::white())
        : name(std::move(materialName)), color(c) {}
    Material(const Material& other);
    Material& operator=(const Material& other);

    static std::shared_ptr<Material> Create(std::string name, const Color& c = Color::white(), bool lit = true,
                                            BlendMode blend = BlendMode::Opaque);

    void SetColor(std::string_view property, const Color& value);
    /// The colour; unknown names read as black (and HasProperty says false).
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    /// The renderer this material is a private copy for (null = shared).
    const void* instanceOwner() const { return instanceOwner_; }

private:
    friend class Renderer;

    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    const void* instanceOwner_ = nullptr;
};

}  // namespace hunt
