// Sections: Canvas group, Vertical layout, Button, Toggle, Scroll view, World label.
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine::ui {

// [SECTION] Canvas group

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    // One vector serves every level of the walk. A null object skips the loop and counts as
    // allowed.
    std::vector<CanvasGroup*> groups;
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        groups.clear();
        t->gameObject()->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            // Only a flag is set, so the remaining groups on the same object are still asked: one
            // that ignores its parents cannot hide a non-interactable neighbour.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

// [SECTION] Vertical layout

namespace {
// Measuring and arranging share this filter, so the preferred height counts exactly the children
// that get placed. Inactive children, those awaiting destruction and those without a RectTransform
// take no space.
template <class F>
void ForLayoutChildren(const GameObject* go, F&& f) {
    for (Transform* child : go->transform().children()) {
        GameObject* c = child->gameObject();
        if (!c->activeSelf() || c->pendingDestroy()) continue;
        if (RectTransform* rt = c->GetComponent<RectTransform>()) f(*rt);
    }
}
}  // namespace

// Spacing goes between children only: paddings of 10 and 10, three children 50 high and a spacing
// of 5 give 20 + 150 + 10 = 180. With no children the paddings alone remain.
float VerticalLayoutGroup::PreferredHeight() const {
    float total = paddingTop + paddingBottom;
    int n = 0;
    ForLayoutChildren(gameObject(), [&](RectTransform& rt) {
        total += rt.rect().height;
        ++n;
    });
    return total + spacing * static_cast<float>(std::max(n - 1, 0));
}

void VerticalLayoutGroup::FitOwnSize() {
    if (!fitHeightToChildren) return;
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    float h = PreferredHeight();
    // The tolerance keeps rounding noise in the sum from resizing the group on every layout.
    if (std::fabs(own->rect().height - h) > 1e-4f) own->SetSize({own->rect().width, h});
}

void VerticalLayoutGroup::ArrangeChildren(const Rect& rect) {
    float innerWidth = rect.width - paddingLeft - paddingRight;
    float cursor = paddingTop;
    ForLayoutChildren(gameObject(), [&](RectTransform& rt) {
        // The size is read before the anchors change, because a stretched child's rectangle
        // depends on them.
        Rect r = rt.rect();
        float w = childControlWidth ? innerWidth : r.width;
        float h = r.height;
        // Spare width is shared out by the alignment: an inner width of 300 and a child of 100 at
        // 0.5 leave 100 on its left.
        float x = paddingLeft + (childControlWidth ? 0 : (innerWidth - w) * childAlignmentX);
        // Both anchors meet at the parent's top-left corner, which makes sizeDelta the plain size
        // and measures the position below from that corner. This and the next two steps write only
        // on a difference, so a settled layout calls no setters.
        if (rt.anchorMin() != Vector2(0, 1) || rt.anchorMax() != Vector2(0, 1))
            rt.SetAnchors({0, 1}, {0, 1});
        if (rt.sizeDelta() != Vector2(w, h)) rt.SetSizeDelta({w, h});
        // The position is that of the pivot, with y up: a cursor of 20 and a height of 40 with
        // pivot y 0.5 give -(20 + 20) = -40.
        Vector2 p{x + w * rt.pivot().x, -(cursor + h * (1 - rt.pivot().y))};
        if (rt.anchoredPosition() != p) rt.SetAnchoredPosition(p);
        cursor += h + spacing;
    });
}

// [SECTION] Button

void Button::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    _restScale = transform().localScale();
}

bool Button::IsInteractable() const {
    return isActiveAndEnabled() && _interactable &&
           CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The early return matters: a second press would otherwise record the already shrunken scale as
// the rest scale. Taking the rest scale anew at each press keeps changes made between presses, and
// release puts back that exact value. A pressed scale of 1 leaves the transform alone.
void Button::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    if (pressed) _restScale = transform().localScale();
    _pressed = pressed;
    if (_pressedScale != 1.0f)
        transform().SetLocalScale(pressed ? _restScale * _pressedScale : _restScale);
}

void Button::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    SetPressed(true);
    pointerDownEvent.Invoke(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
    bool was = _pressed;
    SetPressed(false);
    // A button that became non-interactable during the press still reports the release, so its
    // earlier down event gets a matching up.
    if (was || IsInteractable()) pointerUpEvent.Invoke(e);
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (!IsInteractable() || e.button != 0) return;
    onClick.Invoke();
}

// Disabling in mid-press restores the rest scale, so the object does not come back shrunken; no up
// event is sent from here.
void Button::OnDisable() { SetPressed(false); }

// [SECTION] Toggle

void Toggle::SetIsOn(bool on) {
    // Setting the same value raises no event. On a change the checkmark is updated first, so
    // listeners see the finished state.
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    valueChangedEvent.Invoke(_isOn);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    Refresh();
}
void Toggle::SetCheckmark(Graphic* graphic) {
    _checkmark = graphic;
    Refresh();
}
void Toggle::Awake() {
    Button::Awake();
    Refresh();
}
void Toggle::Refresh() {
    if (Graphic* g = _checkmark.get()) g->SetEnabled(_isOn);
}
// Replaces the button's click with the same conditions; the flip comes before onClick, whose
// listeners therefore read the new state.
void Toggle::OnPointerClick(const PointerEventData& e) {
    if (!IsInteractable() || e.button != 0) return;
    SetIsOn(!_isOn);
    onClick.Invoke();
}

// [SECTION] Scroll view

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Maps all four corners of the content, since a rotated or scaled content need not keep its
// minimum corner lowest. The result is in the viewport's local space and compares directly with
// its rect. Callers must have checked that there is content.
Rect ScrollRect::ContentBoundsInViewport() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    Rect r = c->rect();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner :
         {r.min(), r.max(), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y)}) {
        Vector2 p = v->CanvasToLocal(c->LocalToCanvas(corner));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Each axis returns the shift that closes a gap at one edge, or 0. With a view from -100 to 100,
// content from -80 to 420 leaves a gap of 20 at the low edge and gives -20; content from -450 to
// 50 gives +50.
Vector2 ScrollRect::ClampOffset() const {
    if (!content() || !viewport() || movement == ScrollMovement::Unrestricted) return {};
    Rect view = viewport()->rect();
    Rect bounds = ContentBoundsInViewport();
    Vector2 pivot = content()->pivot();
    Vector2 offset;
    auto axis = [&](float min, float size, float viewMin, float viewSize, float piv) {
        float max = min + size;
        if (size < viewSize) {  // smaller than the view: held in place by its pivot
            // The bounds are padded to exactly the view's size. Content 100 high in a view of 200
            // with pivot y 1 gets all the padding below, so the tests that follow pull its top to
            // the view's top.
            float excess = viewSize - size;
            min -= excess * piv;
            max += excess * (1 - piv);
        }
        if (min > viewMin) return viewMin - min;
        if (max < viewMin + viewSize) return viewMin + viewSize - max;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(bounds.x, bounds.width, view.x, view.width, pivot.x);
    if (vertical) offset.y = axis(bounds.y, bounds.height, view.y, view.height, pivot.y);
    return offset;
}

void ScrollRect::ClampNow() {
    Vector2 offset = ClampOffset();
    if (offset.x == 0 && offset.y == 0) return;
    content()->SetAnchoredPosition(content()->anchoredPosition() + offset);
    // Only the axis that was pushed back loses its speed, so a fling can go on along the other.
    if (offset.x != 0) _velocity.x = 0;
    if (offset.y != 0) _velocity.y = 0;
}

// Measures how far the content's low edge lies below the view's, as a share of the overflow:
// content 500 high starting at -250 in a view of 200 starting at -100 gives 150 / 300 = 0.5. An
// axis whose content fits reports 0.
Vector2 ScrollRect::normalizedPosition() const {
    if (!content()) return {};
    Rect view = viewport()->rect();
    Rect bounds = ContentBoundsInViewport();
    auto axis = [](float viewMin, float viewSize, float min, float size) {
        float range = size - viewSize;
        return range > 0 ? (viewMin - min) / range : 0.0f;
    };
    return {axis(view.x, view.width, bounds.x, bounds.width),
            axis(view.y, view.height, bounds.y, bounds.height)};
}

// Inverts normalizedPosition by finding where the low edge must lie: with the view at -100 and an
// overflow of 300, p = 1 puts it at -400. An axis that fits in the view stays where it is, and p
// is not limited to 0..1.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    if (!content()) return;
    Rect view = viewport()->rect();
    Rect bounds = ContentBoundsInViewport();
    Vector2 move;
    if (horizontal) move.x = (view.x - (bounds.width - view.width) * p.x) - bounds.x;
    if (vertical) move.y = (view.y - (bounds.height - view.height) * p.y) - bounds.y;
    if (bounds.width <= view.width) move.x = 0;
    if (bounds.height <= view.height) move.y = 0;
    content()->SetAnchoredPosition(content()->anchoredPosition() + move);
}

Vector2 ScrollRect::PointerInViewport(const PointerEventData& e) const {
    RectTransform* v = viewport();
    Canvas* c = v->canvas();
    return c ? v->CanvasToLocal(c->ScreenToCanvas(e.position)) : e.position;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content() || e.button != 0) return;
    _dragging = true;
    _velocity = {};
    PointerEventData press = e;
    press.position = e.pressPosition;  // the content follows the finger from where it went down
    _dragStartPointer = PointerInViewport(press);
    _contentStart = content()->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!_dragging || !content()) return;
    // The offset is taken from the start of the drag, not added up event by event, so content held
    // at an edge moves again only once the finger returns to where it hit that edge.
    Vector2 delta = PointerInViewport(e) - _dragStartPointer;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content()->SetAnchoredPosition(_contentStart + delta);
    ClampNow();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

// While free, the content slows down, moves and is then clamped; while dragged, OnDrag moves it
// and this only measures its speed for the release. A dt of zero or less is refused, as the speed
// is a division by it.
void ScrollRect::Tick(float dt) {
    if (!content() || dt <= 0) return;
    Vector2 position = content()->anchoredPosition();
    if (!_dragging) {
        if (inertia && (_velocity.x != 0 || _velocity.y != 0)) {
            // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
            // speed of 1000 falls to about 367 after half a second, in one step or many. Decay
            // alone would not reach zero, hence the cut below 1.
            _velocity *= std::pow(decelerationRate, dt);
            if (std::fabs(_velocity.x) < 1) _velocity.x = 0;
            if (std::fabs(_velocity.y) < 1) _velocity.y = 0;
            position += _velocity * dt;
            content()->SetAnchoredPosition(position);
        } else if (!inertia) {
            _velocity = {};
        }
        ClampNow();
    } else if (inertia && _hasPrev) {
        Vector2 measured = (position - _prevPosition) / dt;
        // Blends towards the measured speed, by 0.2 at a dt of 0.02, so a single jerky frame does
        // not decide the fling.
        _velocity = Vector2::Lerp(_velocity, measured, dt * 10);
    }
    // Read again after clamping, so the next measurement starts from where the content really
    // ended up.
    _prevPosition = content()->anchoredPosition();
    _hasPrev = true;
}

void ScrollRect::Start() {
    if (!_startPosition.set) return;
    // The normalized position depends on the rectangles of content and viewport, so they must be
    // laid out first.
    Canvas::ForceUpdateCanvases();
    SetNormalizedPosition(_startPosition.value);
}

void ScrollRect::LateUpdate() { Tick(Time::unscaledDeltaTime()); }

Vector2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scroll,
                                              const RectTransform& child) {
    Canvas::ForceUpdateCanvases();
    RectTransform* viewport = scroll.viewport();
    RectTransform* content = scroll.content();
    if (!viewport || !content) return {};
    Vector3 vp = viewport->transform().localPosition();
    Vector3 cp = child.transform().localPosition();
    Vector2 view = viewport->rect().size();
    Vector2 size = content->rect().size();
    // The child's offset is negated to move the content the other way. With a view 400 high,
    // content 1000 high and the viewport at 0, the range is -800 to -200: a child at y 600 gives
    // -600, and one at -300 gives 300, held to -200.
    return {Mathf::Clamp(-(vp.x + cp.x), view.x / 2 - size.x, -view.x / 2),
            Mathf::Clamp(-(vp.y + cp.y), view.y / 2 - size.y, -view.y / 2)};
}

// [SECTION] World label

bool WorldSpaceLabel::Refresh() {
    RectTransform* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    const WorldCamera* camera = canvas ? canvas->worldCamera() : nullptr;
    // Without a camera the previous visibility and place are kept.
    if (!camera) return false;
    // With no target the offset is itself the world point, which is what SetWorldPoint relies on.
    Vector3 point = _offset;
    if (GameObject* target = _target.get()) point = target->transform().position() + _offset;
    Vector2 p;
    _visible = canvas->WorldToCanvasPoint(*camera, point, p);
    // A label behind the camera stays at its last position, since no usable canvas point exists
    // for it.
    if (_visible) rt->SetCanvasPosition(p);
    return _visible;
}

}  // namespace engine::ui
