// Graphics: the components that draw into a canvas. Each builds its triangles in its own
// rectangle's space through a UiMeshSink, which maps them to screen pixels and batches them.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Canvas;

class UiMeshSink {
public:
    // `toPixels` maps local points: pixel = origin + local.x × axisX + local.y × axisY.
    UiMeshSink(CanvasDrawList& out, Vector2 origin, Vector2 axisX, Vector2 axisY, float alpha,
               bool clipped, CanvasClipRect clip);

    // nullptr: plain white.
    void SetTexture(const std::shared_ptr<const engine::Image>& texture);
    // uv: (0, 0) top-left of the texture.
    uint32_t Vertex(Vector2 local, Vector2 uv, Color color);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned quad; uvMin is the texture point at (min.x, max.y), the top-left corner.
    void Quad(Vector2 min, Vector2 max, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color);
    float alpha() const { return _alpha; }

private:
    void EnsureCommand();
    CanvasDrawList& _out;
    Vector2 _origin, _axisX, _axisY;
    float _alpha;
    bool _clipped;
    CanvasClipRect _clip;
    std::shared_ptr<const engine::Image> _texture;
    bool _commandOpen = false;
};

class Graphic : public UiComponent {
public:
    Graphic() : UiComponent(Kind::Graphic) {}
    static void Reflect(engine::Reflector<Graphic>& r);
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    // Catches pointer hits (and so blocks what lies behind it).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* rectTransform() const;
    // Triangles in the rectangle's own space.
    virtual void Populate(UiMeshSink& sink, const Rect& rect) const = 0;
    // `local` already lies inside the rectangle.
    virtual bool IsRaycastHit(Vector2 /*local*/) const { return true; }

protected:
    void Awake() override;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    mutable Ref<RectTransform> _rect;
};

// Catches pointer hits and draws nothing: an invisible touch area.
class EmptyGraphic : public Graphic {
public:
    static void Reflect(engine::Reflector<EmptyGraphic>& r);
    void Populate(UiMeshSink&, const Rect&) const override {}
};

// Two opposite 9-slice borders wider together than `extent` shrink in proportion to fit it.
void ShrinkBordersToFit(float& first, float& second, float extent);

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Bottom 0, Right 1, Top 2, Left 3.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

class Image : public Graphic {
public:
    static void Reflect(engine::Reflector<Image>& r);
    const SpriteRef& sprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    // 0..1. Also cuts a sliced image along its fill method (Horizontal or Vertical).
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float v) { _fillAmount = Mathf::Clamp01(v); }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    // Scale of the 9-slice borders relative to the sprite's own pixels.
    float pixelsPerUnitMultiplier() const { return _ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float v) { _ppuMultiplier = v > 0 ? v : 1; }

    // The rectangle's size becomes the sprite's size in canvas units.
    void SetNativeSize();

    void Populate(UiMeshSink& sink, const Rect& rect) const override;

private:
    void PopulateSimple(UiMeshSink& sink, Rect r) const;
    void PopulateSliced(UiMeshSink& sink, const Rect& r) const;
    void PopulateRadial(UiMeshSink& sink, const Rect& r) const;

    SpriteRef _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    float _ppuMultiplier = 1;
};

// A whole texture (or part of it through a UV rectangle): render targets, tiling backgrounds.
class RawImage : public Graphic {
public:
    static void Reflect(engine::Reflector<RawImage>& r);
    const std::shared_ptr<const engine::Image>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const engine::Image> t) { _texture = std::move(t); }
    // x, y, width, height in texture units (1 = the whole texture), top-left origin; values
    // beyond 0..1 repeat when the renderer's sampler wraps.
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; }
    void Populate(UiMeshSink& sink, const Rect& rect) const override;

private:
    std::shared_ptr<const engine::Image> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
