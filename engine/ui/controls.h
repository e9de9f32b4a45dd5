// Canvas groups, clipping masks, a vertical layout group, buttons, toggles, scroll views and
// labels that follow 3D points.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// Alpha, interactivity and touch blocking for a subtree. Nested groups multiply their alpha and
// combine their flags (any group that forbids, forbids), up to a group that ignores its parents.
class CanvasGroup : public UiComponent {
public:
    CanvasGroup() : UiComponent(Kind::Group) {}
    static void Reflect(engine::Reflector<CanvasGroup>& r);
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = Mathf::Clamp01(a); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // Walks from `object` up: false when an enabled group on the way is not interactable;
    // stops above the first object with a non-interactable group or one that ignores parents.
    static bool GroupsAllowInteraction(const GameObject* object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips everything below it (itself included) to its rectangle's screen bounds.
class RectMask2D : public UiComponent {
public:
    RectMask2D() : UiComponent(Kind::Mask) {}
    static void Reflect(engine::Reflector<RectMask2D>& r);
};

// Stacks the active children top to bottom.
class VerticalLayoutGroup : public UiComponent {
public:
    VerticalLayoutGroup() : UiComponent(Kind::Layout) {}
    static void Reflect(engine::Reflector<VerticalLayoutGroup>& r);
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    // Children take the full inner width (else they keep theirs, placed by `childAlignmentX`).
    bool childControlWidth = true;
    float childAlignmentX = 0.5f;  // 0 left, 0.5 centre, 1 right
    // The group's own height becomes the children's total (for scroll contents).
    bool fitHeightToChildren = false;

    float PreferredHeight() const;
    // Called by the canvas layout, before and after the group's own rectangle is placed.
    void FitOwnSize();
    void ArrangeChildren(const Rect& rect);
};

// A clickable element with press feedback: while pressed its object scales by `pressedScale`.
class Button : public Component, public IPointerHandler {
public:
    static void Reflect(engine::Reflector<Button>& r);
    Event<> onClick;
    Event<const PointerEventData&> pointerDownEvent;
    Event<const PointerEventData&> pointerUpEvent;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    float pressedScale() const { return _pressedScale; }
    void SetPressedScale(float s) { _pressedScale = s; }
    bool isPressed() const { return _pressed; }
    // Enabled, interactable and not forbidden by an enclosing canvas group.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    bool _interactable = true;
    bool _pressed = false;
    float _pressedScale = 1;
    Vector3 _restScale = Vector3::one();
};

// A switch: a click flips it; its `checkmark` graphic shows while on.
class Toggle : public Button {
public:
    static void Reflect(engine::Reflector<Toggle>& r);
    Event<bool> valueChangedEvent;
    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetCheckmark(Graphic* graphic);
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void Refresh();
    bool _isOn = false;
    Ref<Graphic> _checkmark;
};

enum class ScrollMovement { Unrestricted, Clamped };

// Drags its content inside a viewport, with inertia after release, clamped to the content's
// bounds. The content is a direct child of the viewport (by default the scroll view itself).
class ScrollRect : public Component, public IPointerHandler {
public:
    static void Reflect(engine::Reflector<ScrollRect>& r);
    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    ScrollMovement movement = ScrollMovement::Clamped;

    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }
    // 0..1 along each axis (0 = left / bottom).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    // The offset that would bring the content back inside its bounds.
    Vector2 ClampOffset() const;
    // Moves the content by the offset so it lies within bounds (Clamped only).
    void ClampNow();
    // Advances inertia and clamping by `dt` seconds (LateUpdate does this on unscaled time).
    void Tick(float dt);

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    // Scrolls to an authored starting position once the first layout is known.
    void Start() override;
    void LateUpdate() override;

private:
    Rect ContentBoundsInViewport() const;
    Vector2 PointerInViewport(const PointerEventData& e) const;
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _dragging = false;
    Vector2 _dragStartPointer, _contentStart, _velocity, _prevPosition;
    bool _hasPrev = false;
    Authored<Vector2> _startPosition;
};

// The content position that brings `child` into the scroll view's viewport (after a forced
// layout): with vp the viewport's local position, cp the child's, w × h the viewport's size and
// cw × ch the content's, (clamp(−(vp.x + cp.x), w/2 − cw, −w/2), clamp(−(vp.y + cp.y),
// h/2 − ch, −h/2)), the lower bound tested first.
Vector2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scroll, const RectTransform& child);

// Keeps its rectangle over a 3D point (a target object's position plus an offset), as seen by
// its canvas's world camera, after every update. Behind the camera it hides its graphics.
class WorldSpaceLabel : public UiComponent {
public:
    WorldSpaceLabel() : UiComponent(Kind::Label) {}
    static void Reflect(engine::Reflector<WorldSpaceLabel>& r);
    static constexpr int kExecutionOrder = 900;
    void SetTarget(GameObject* target, Vector3 offset = {}) {
        _target = target;
        _offset = offset;
    }
    void SetWorldPoint(Vector3 point) {
        _target.reset();
        _offset = point;
    }
    bool visible() const { return _visible; }
    // Places the label now; false when there is no camera, or the point is behind it.
    bool Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    Ref<GameObject> _target;
    Vector3 _offset;
    bool _visible = true;
};

}  // namespace engine::ui
