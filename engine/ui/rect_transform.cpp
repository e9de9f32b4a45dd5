/*
 * Computes rectangles from anchors, pivot and size delta, and keeps the anchored position and the
 * object's Transform in step. The setters for anchors, pivot, position and size share one order:
 * AdoptMovedTransform takes over a position written to the Transform from elsewhere, the field
 * changes, then Apply writes the new local position and remembers it for the next comparison. Only
 * a root stores its rectangle; for others rect() works it out from the parents on each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = gameObject()->transform().parent();
    // The lookup repeats when the object has a new parent, and also while no parent rectangle is
    // held. _parentSeen is only compared, not dereferenced.
    if (parent != _parentSeen || !_parentRect) {
        _parentSeen = parent;
        _parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    }
    return _parentRect.get();
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

Rect RectTransform::parentRect() const {
    if (_isRoot) return _rect;
    if (RectTransform* parent = parentRectTransform()) return parent->rect();
    return {};
}

// Stretched example: parent width 400, anchors 0 and 1, size delta -20 and pivot 0.5 give width
// 380 and x = -190. The recursion ends at a root or at a rectangle with none above it.
Rect RectTransform::rect() const {
    if (_isRoot) return _rect;
    if (!parentRectTransform())  // no rectangle above: the size is its own
        return {-_pivot.x * _sizeDelta.x, -_pivot.y * _sizeDelta.y, _sizeDelta.x, _sizeDelta.y};
    Rect parent = parentRect();
    Vector2 lo = parent.min() + Vector2::Scale(_anchorMin, parent.size());
    Vector2 hi = parent.min() + Vector2::Scale(_anchorMax, parent.size());
    Vector2 size = hi - lo + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 lo = parent.min() + Vector2::Scale(_anchorMin, parent.size());
    Vector2 hi = parent.min() + Vector2::Scale(_anchorMax, parent.size());
    return lo + Vector2::Scale(hi - lo, _pivot);
}

// Must run before the anchors or pivot change, since only the old reference point turns the
// Transform's position back into an anchored one: reference (100, 0) and a Transform moved to
// (130, 10) give (30, 10).
void RectTransform::AdoptMovedTransform(const Rect& parent) const {
    // Before the first Apply the Transform holds nothing this class wrote, so the anchored
    // position stays as given.
    if (_isRoot || !_written) return;
    Vector3 local = gameObject()->transform().localPosition();
    if (local.x == _writtenLocalPosition.x && local.y == _writtenLocalPosition.y) return;
    _anchoredPosition = Vector2(local.x, local.y) - AnchorReference(parent);
    _writtenLocalPosition = local;
}

void RectTransform::Apply(const Rect& parent) {
    if (_isRoot) return;
    Transform& t = gameObject()->transform();
    Vector2 p = AnchorReference(parent) + _anchoredPosition;
    Vector3 local = t.localPosition();
    if (local.x != p.x || local.y != p.y) t.SetLocalPosition({p.x, p.y, local.z});
    // Read back rather than taken from p, so the exact comparison in AdoptMovedTransform sees the
    // Transform's own value.
    _writtenLocalPosition = t.localPosition();
    _written = true;
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptMovedTransform(parentRect());
    return _anchoredPosition;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(_anchorMin, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Rect parent = parentRect();
    AdoptMovedTransform(parent);
    _anchorMin = min;
    _anchorMax = max;
    Apply(parent);
}
void RectTransform::SetPivot(Vector2 v) {
    Rect parent = parentRect();
    AdoptMovedTransform(parent);
    _pivot = v;
    Apply(parent);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Rect parent = parentRect();
    AdoptMovedTransform(parent);
    _anchoredPosition = v;
    Apply(parent);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Rect parent = parentRect();
    AdoptMovedTransform(parent);
    _sizeDelta = v;
    Apply(parent);
}
// The opposite edge is read first and stays put: with pivot 0.5, size delta 100 and position 0, a
// new minimum of -70 gives size delta 120 and position -10, so the maximum is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 max = offsetMax();
    _sizeDelta = max - v;
    SetAnchoredPosition(v + Vector2::Scale(_sizeDelta, _pivot));
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    _sizeDelta = v - min;
    SetAnchoredPosition(min + Vector2::Scale(_sizeDelta, _pivot));
}
// Adding the difference works for any anchors: with a stretched width of 380 and size delta -20,
// asking for 300 gives -100.
void RectTransform::SetSize(Vector2 size) {
    Vector2 current = rect().size();
    SetSizeDelta(_sizeDelta + (size - current));
}

void RectTransform::Awake() {
    // Offsets are another way of writing the size delta and anchored position.
    if (_authoredOffsetMin.set || _authoredOffsetMax.set) {
        // An offset that was not given is worked out from the authored position and size delta, so
        // both ends are computed before either field is overwritten.
        Vector2 lo = _authoredOffsetMin.set
                         ? _authoredOffsetMin.value
                         : _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
        Vector2 hi = _authoredOffsetMax.set
                         ? _authoredOffsetMax.value
                         : _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
        _sizeDelta = hi - lo;
        _anchoredPosition = lo + Vector2::Scale(_sizeDelta, _pivot);
    }
    Transform& t = gameObject()->transform();
    if (_authoredScale.set) t.SetLocalScale(_authoredScale.value);
    if (_authoredRotation.set) t.SetLocalRotation(Quaternion::Euler(0, 0, _authoredRotation.value));
}

Rect RectTransform::Layout(const Rect& parent) {
    // Adopting first keeps an outside move; Apply alone would overwrite it with the old position.
    AdoptMovedTransform(parent);
    Apply(parent);
    return rect();
}

void RectTransform::SetRootRect(Vector2 size) {
    _isRoot = true;
    _sizeDelta = size;
    // Uses the pivot held at this call: 800 × 600 with pivot 0.5 gives (-400, -300, 800, 600).
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    const Transform& t = gameObject()->transform();
    Canvas* c = canvas();
    Vector3 world = c ? c->CanvasToWorld(canvasPoint) : Vector3(canvasPoint);
    Vector3 local = t.InverseTransformPoint(world);
    return {local.x, local.y};
}

Vector2 RectTransform::LocalToCanvas(Vector2 localPoint) const {
    Vector3 world = gameObject()->transform().TransformPoint(localPoint);
    Canvas* c = canvas();
    return c ? c->WorldToCanvas(world) : Vector2(world.x, world.y);
}

Vector2 RectTransform::canvasPosition() const { return LocalToCanvas(Vector2::zero()); }

// Moves only the Transform and keeps its world depth; the anchored position follows when
// AdoptMovedTransform next runs.
void RectTransform::SetCanvasPosition(Vector2 p) {
    Canvas* c = canvas();
    Vector3 world = c ? c->CanvasToWorld(p) : Vector3(p);
    Transform& t = gameObject()->transform();
    world.z = t.position().z;
    t.SetPosition(world);
}

// [SECTION] Helpers

void SetFullScreen(RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

Vector2 AnchorMiddle(const RectTransform& rect) {
    return rect.anchorMin() + (rect.anchorMax() - rect.anchorMin()) * 0.5f;
}

// Only the axis of the chosen side changes. Up with screen height 600, anchor middle 0.5, element
// height 100 and pivot 0.5 gives 300 + 50 = 350, which puts the element's bottom edge on the
// screen's top edge.
Vector2 GetOffscreenPosition(Vector2 in, OffscreenSide side, Vector2 screen, Vector2 element,
                             Vector2 a, Vector2 p) {
    switch (side) {
        case OffscreenSide::Down: return {in.x, -(screen.y * a.y) - element.y * (1 - p.y)};
        case OffscreenSide::Up: return {in.x, screen.y * (1 - a.y) + element.y * p.y};
        case OffscreenSide::Left: return {-(screen.x * a.x) - element.x * (1 - p.x), in.y};
        case OffscreenSide::Right: return {screen.x * (1 - a.x) + element.x * p.x, in.y};
        case OffscreenSide::None: break;
    }
    return in;
}

Vector2 GetOffscreenPosition(const RectTransform& element, Vector2 in, OffscreenSide side,
                             const RectTransform& screenRoot) {
    return GetOffscreenPosition(in, side, screenRoot.rect().size(), element.rect().size(),
                                AnchorMiddle(element), element.pivot());
}

}  // namespace engine::ui
