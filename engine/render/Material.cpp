/*
 * Implements copying of materials and access to their properties by name. `_Color` and
 * `_EmissionColor` lead to the public fields, while other names live in two lists of name and
 * value, one for colours and one for floats, searched from the front. The setters replace an
 * existing entry before adding a new one, which keeps each name unique within its list.
 */
#include "engine/render/Material.h"

namespace hunt {

Material::Material(const Material& other)
    : name(other.name),
      color(other.color),
      emission(other.emission),
      mainTexture(other.mainTexture),
      mainTextureScale(other.mainTextureScale),
      mainTextureOffset(other.mainTextureOffset),
      blend(other.blend),
      lit(other.lit),
      renderQueue(other.renderQueue),
      colors_(other.colors_),
      floats_(other.floats_) {}  // a copy belongs to nobody until a renderer claims it

Material& Material::operator=(const Material& other) {
    // Assigning values keeps who owns this material: a renderer's copy stays its copy.
    if (this != &other) {
        // A field added to the class has to be listed both here and in the copy constructor, or
        // copies will silently lose it.
        name = other.name;
        color = other.color;
        emission = other.emission;
        mainTexture = other.mainTexture;
        mainTextureScale = other.mainTextureScale;
        mainTextureOffset = other.mainTextureOffset;
        blend = other.blend;
        lit = other.lit;
        renderQueue = other.renderQueue;
        colors_ = other.colors_;
        floats_ = other.floats_;
    }
    return *this;
}

std::shared_ptr<Material> Material::Create(std::string name, const Color& c, bool lit, BlendMode blend) {
    auto m = std::make_shared<Material>(std::move(name), c);
    m->lit = lit;
    m->blend = blend;
    return m;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    if (property == "_EmissionColor") {
        emission = value;
        return;
    }
    for (auto& [key, stored] : colors_) {
        if (key == property) {
            stored = value;
            return;
        }
    }
    // The name is copied into a string because the view may not outlive the call.
    colors_.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    if (property == "_EmissionColor") return emission;
    for (const auto& [key, stored] : colors_) {
        if (key == property) return stored;
    }
    // An unknown name looks the same as a stored black; HasProperty tells them apart.
    return Color::black();
}

// Built-in colour names get no special treatment here: a float set as `_Color` goes into the float
// list and leaves the colour alone.
void Material::SetFloat(std::string_view property, float value) {
    for (auto& [key, stored] : floats_) {
        if (key == property) {
            stored = value;
            return;
        }
    }
    floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    for (const auto& [key, stored] : floats_) {
        if (key == property) return stored;
    }
    // Zero also stands for a name that was never set.
    return 0.0f;
}

// True for either kind of value, so it does not tell whether GetColor or GetFloat is the one to
// call.
bool Material::HasProperty(std::string_view property) const {
    if (property == "_Color" || property == "_EmissionColor") return true;
    for (const auto& entry : colors_) {
        if (entry.first == property) return true;
    }
    for (const auto& entry : floats_) {
        if (entry.first == property) return true;
    }
    return false;
}

}  // namespace hunt
