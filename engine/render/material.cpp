/*
 * Gives access to a material's colour and texture placement by property name, with the setters
 * passing through one shared check before they touch a field.
 */
#include "engine/render/material.h"

#include <set>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// Warns once per material name and property: scrolling props ask every frame.
bool Known(std::string_view property, std::string_view expected, std::string_view material) {
    if (property == expected) return true;
    static std::set<std::string> warned;
    std::string key = std::string(material) + "/" + std::string(property);
    // The insert succeeds only for a new "material/property" key, so materials with the same name
    // share one warning. The set lasts for the whole process.
    if (warned.insert(key).second)
        Log::Warning("Material '" + std::string(material) + "' has no property '" +
                     std::string(property) + "'");
    return false;
}
}  // namespace

bool Material::SetColor(std::string_view property, Color c) {
    if (!Known(property, kColorName, _name)) return false;
    _color = c;
    return true;
}

bool Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (!Known(property, kMainTextureName, _name)) return false;
    _textureOffset = offset;
    return true;
}

bool Material::SetTextureScale(std::string_view property, Vector2 scale) {
    if (!Known(property, kMainTextureName, _name)) return false;
    _textureScale = scale;
    return true;
}

// Unlike the setters, an unknown name is not logged here and simply reads as a zero offset.
Vector2 Material::GetTextureOffset(std::string_view property) const {
    return property == kMainTextureName ? _textureOffset : Vector2::zero();
}

}  // namespace engine
