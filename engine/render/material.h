// How a surface is drawn: colour, vertex colours, an optional texture with offset and scale,
// lighting and blending. Materials are shared (std::shared_ptr): changing one changes every
// renderer that uses it, which is what scrolling props rely on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

template <class T>
class Reflector;

enum class BlendMode { Opaque, Transparent, Additive };

class Material {
public:
    static void Reflect(engine::Reflector<Material>& r);
    // The names authored content uses for the main colour and texture.
    static constexpr std::string_view kColorName = "_Color";
    static constexpr std::string_view kMainTextureName = "_MainTex";

    Material() = default;
    explicit Material(Color color) : _color(color) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool vertexColors() const { return _vertexColors; }
    void SetVertexColors(bool on) { _vertexColors = on; }
    const std::shared_ptr<const Image>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Image> texture) { _texture = std::move(texture); }
    Vector2 textureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }
    Vector2 textureScale() const { return _textureScale; }
    void SetTextureScale(Vector2 scale) { _textureScale = scale; }
    BlendMode blendMode() const { return _blendMode; }
    void SetBlendMode(BlendMode mode) { _blendMode = mode; }
    // Unlit surfaces ignore the light and fog (markers, glows).
    bool lit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }
    bool doubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool on) { _doubleSided = on; }
    // Added after lighting: glints that read in the shade.
    Color emission() const { return _emission; }
    void SetEmission(Color c) { _emission = c; }

    // By property name, for authored content: "_Color" and "_MainTex" are known; any other name
    // logs a warning and changes nothing. False for an unknown name.
    bool SetColor(std::string_view property, Color c);
    bool SetTextureOffset(std::string_view property, Vector2 offset);
    bool SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view property) const;

    bool transparent() const { return _blendMode != BlendMode::Opaque; }

private:
    std::string _name;
    Color _color = Color::white();
    bool _vertexColors = true;
    std::shared_ptr<const Image> _texture;
    Vector2 _textureOffset = Vector2::zero();
    Vector2 _textureScale = Vector2::one();
    BlendMode _blendMode = BlendMode::Opaque;
    bool _lit = true;
    bool _doubleSided = false;
    Color _emission = Color::clear();
};

}  // namespace engine
