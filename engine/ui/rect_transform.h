// A user-interface rectangle, in canvas units with y up, laid out against its parent's rectangle:
//
//   anchor corners   parentRect.min + anchorMin/anchorMax × parentRect.size
//   size             (anchor corner max − anchor corner min) + sizeDelta
//   local position   anchor corner min + (corner max − corner min) × pivot + anchoredPosition
//   rect             (−pivot × size, size), in the rectangle's own space
//   offsetMin / Max  anchoredPosition − sizeDelta × pivot / anchoredPosition + sizeDelta × (1 −
//   pivot)
//
// The object's Transform carries the result (local position, plus its own local scale and
// rotation), so canvas-space placement is the Transform's world placement. Moving the Transform
// directly (a tween, a follow label) is picked up at the next layout: the anchored position is
// then derived back from it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/authored.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Canvas;

// Base of the components the canvas's layout pass looks at, tagged so one cast per component
// tells what it is.
class UiComponent : public Component {
public:
    enum class Kind { Rect, Canvas, Graphic, Group, Mask, Layout, Label };
    explicit UiComponent(Kind kind) : _uiKind(kind) {}
    Kind uiKind() const { return _uiKind; }

private:
    Kind _uiKind;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class RectTransform : public UiComponent {
public:
    RectTransform() : UiComponent(Kind::Rect) {}
    static constexpr int kExecutionOrder = -600;
    static void Reflect(engine::Reflector<RectTransform>& r);

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Width or height along one axis, keeping the anchors (sizeDelta changes by the difference).
    void SetSize(Vector2 size);

    // The rectangle in its own space, as of the last layout (or recomputed now from the parent).
    Rect rect() const;
    // The parent's rectangle in the parent's space; a root (or a canvas) has its own.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;  // the parent's, if any
    Canvas* canvas() const;

    // Canvas-space point (the canvas root's space) ↔ this rectangle's space.
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    Vector2 LocalToCanvas(Vector2 localPoint) const;
    // Canvas-space position of the pivot; setting it moves the rectangle there.
    Vector2 canvasPosition() const;
    void SetCanvasPosition(Vector2 p);

    // Recomputes the local position from the parent rectangle; returns the new rectangle.
    // Called by the canvas's layout pass, parents first.
    Rect Layout(const Rect& parent);
    // A canvas root sets its own rectangle (it has no parent rectangle).
    void SetRootRect(Vector2 size);
    bool isRoot() const { return _isRoot; }

protected:
    // Applies what a file gave as offsets, scale or rotation.
    void Awake() override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    void Apply(const Rect& parent);
    void AdoptMovedTransform(const Rect& parent) const;

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Rect _rect{-50, -50, 100, 100};
    bool _isRoot = false;
    mutable bool _written = false;
    mutable const Transform* _parentSeen = nullptr;
    mutable Ref<RectTransform> _parentRect;
    mutable Vector3 _writtenLocalPosition;
    // Authored only; they change the fields above (or the Transform) at Awake.
    Authored<Vector2> _authoredOffsetMin, _authoredOffsetMax;
    Authored<Vector3> _authoredScale;
    Authored<float> _authoredRotation;
};

// [SECTION] Layout helpers the screens use

// Anchors (0, 0)–(1, 1), no size change, no offset: fills its parent. Null is ignored.
void SetFullScreen(RectTransform* rect);
// anchorMin + (anchorMax − anchorMin) × 0.5.
Vector2 AnchorMiddle(const RectTransform& rect);

enum class OffscreenSide { None = 0, Down = 1, Up = 2, Left = 3, Right = 4 };
// The anchored position that puts an element just beyond one edge of a screen W × H, from its
// in-position, its own size w × h, its anchors' middle and its pivot.
Vector2 GetOffscreenPosition(Vector2 inPosition, OffscreenSide side, Vector2 screenSize,
                             Vector2 elementSize, Vector2 anchorMiddle, Vector2 pivot);
Vector2 GetOffscreenPosition(const RectTransform& element, Vector2 inPosition, OffscreenSide side,
                             const RectTransform& screenRoot);

}  // namespace engine::ui
