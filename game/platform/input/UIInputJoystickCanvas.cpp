/*
 * Passes geometry from the canvas layout to the joystick and the joystick's state back to the
 * graphics. Start captures the graphics' designed positions and alphas, and Refresh computes from
 * those captured values each time, so repeated calls don't add up. The button component at the end
 * does a smaller job: it forwards a canvas button's pointer events to a virtual button.
 */
#include "game/platform/input/UIInputJoystickCanvas.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/input/virtual_input_codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_space.h"
#include "game/platform/input/UIInputJoystick.h"

namespace varnholt {

namespace {
// Canvas point → the joystick's units: input pixels ÷ scale.
engine::Vector2 ToJoystick(const engine::ui::Canvas& canvas, engine::Vector2 canvasPoint) {
    return engine::ui::CanvasToInput(canvas, canvasPoint) / engine::ui::InputPixelsPerUnit(canvas);
}
// Lets callers treat an unset graphic and one without a rectangle alike.
engine::ui::RectTransform* RectOf(engine::ui::Graphic* g) {
    return g ? g->rectTransform() : nullptr;
}
}  // namespace

void UIInputJoystickCanvas::Awake() {
    // An assigned joystick wins; otherwise the one on the same object is used.
    if (!_joystick) _joystick = GetComponent<UIInputJoystick>();
    // The joystick makes its own whole-canvas area at Start unless it already has one.
    if (_joystick && _movementArea && !_joystick->dynamicJoystickMovementArea)
        _joystick->dynamicJoystickMovementArea = UIInputJoystick::Area{};
}

void UIInputJoystickCanvas::Start() {
    // Must be read before the first Refresh, which overwrites these positions and alphas.
    if (auto* rt = RectOf(_background.get())) _backgroundRest = rt->anchoredPosition();
    if (auto* rt = RectOf(_thumb.get())) _thumbRest = rt->anchoredPosition();
    if (_background) _backgroundAlpha = _background->alpha();
    if (_thumb) _thumbAlpha = _thumb->alpha();
    _started = true;
    // Refresh reads positions and rectangles, so the layout is brought up to date first.
    engine::ui::Canvas::ForceUpdateCanvases();
    Refresh();
}

void UIInputJoystickCanvas::Refresh() {
    UIInputJoystick* joystick = _joystick.get();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    // Before Start the captured rest values are still defaults, and drawing with them would
    // misplace the graphics.
    if (!joystick || !canvas || !_started) return;
    joystick->canvasScale = engine::ui::InputPixelsPerUnit(*canvas);
    engine::Vector2 rest = ToJoystick(*canvas, rect->canvasPosition());
    // While held, the centre belongs to the drag; writing the resting place then would pull a
    // moved joystick back from under the pointer.
    if (!joystick->joystickHeld) {
        joystick->joystickPosition = rest;
        joystick->joystickInitialPos = rest;
    }
    if (engine::ui::RectTransform* area = _movementArea.get()) {
        engine::ui::Rect r = area->rect();
        // Converts two opposite corners, then sorts each coordinate below, because Contains and
        // the clamp need min not above max.
        engine::Vector2 a = ToJoystick(*canvas, area->LocalToCanvas(r.min()));
        engine::Vector2 b = ToJoystick(*canvas, area->LocalToCanvas(r.max()));
        joystick->dynamicJoystickMovementArea = UIInputJoystick::Area{
            {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // Joystick units and canvas units differ only in origin: offsets carry over as they are.
    engine::Vector2 moved = joystick->joystickPosition - rest;
    // If the centre rests at x 100 and a press moved it to 140, the base is drawn 40 to the right
    // of its designed place.
    engine::ui::RectTransform* base = RectOf(_background.get());
    if (base) base->SetAnchoredPosition(_backgroundRest + moved);
    if (engine::ui::RectTransform* knob = RectOf(_thumb.get())) {
        // A knob directly under the base already moves with it, so adding the shift again would
        // count it twice.
        bool underBase = base && knob->parentRectTransform() == base;
        knob->SetAnchoredPosition(_thumbRest + joystick->thumbLocalPosition +
                                  (underBase ? engine::Vector2::zero() : moved));
    }
    if (_background) {
        // The fade scales the designed alpha instead of replacing it: 0.8 at half fade gives 0.4.
        _background->SetAlpha(_backgroundAlpha *
                              (joystick->hasBackground ? joystick->backgroundColor.a : 1.0f));
        _background->SetRaycastTarget(joystick->backgroundRaycastTarget);
    }
    if (_thumb) {
        _thumb->SetAlpha(_thumbAlpha * joystick->thumbColor.a);
        _thumb->SetRaycastTarget(joystick->thumbRaycastTarget);
    }
}

void UIInputCanvasButton::Start() {
    auto* ui = GetComponent<engine::ui::Button>();
    if (!ui) return;
    ui->pointerDownEvent.Subscribe(this, [this](const engine::ui::PointerEventData&) {
        // Only the press depends on the component being enabled; a release always gets through, so
        // the button can't stick.
        if (isActiveAndEnabled()) button.Pressed();
    });
    ui->pointerUpEvent.Subscribe(
        this, [this](const engine::ui::PointerEventData&) { button.Released(); });
}

void UIInputCanvasButton::OnEnable() {
    if (!button.name().empty()) engine::VirtualInput::Register(button);
}

void UIInputCanvasButton::OnDisable() {
    // Released before it is unregistered, since a pointer still down would otherwise leave it
    // pressed.
    button.Released();
    engine::VirtualInput::Unregister(button);
}

}  // namespace varnholt

namespace varnholt {

void UIInputJoystickCanvas::Reflect(engine::Reflector<UIInputJoystickCanvas>& r) {
    r.Name("UIInputJoystickCanvas")
        .Field("joystick", &UIInputJoystickCanvas::_joystick)
        .Field("background", &UIInputJoystickCanvas::_background)
        .Field("thumb", &UIInputJoystickCanvas::_thumb)
        .Field("movementArea", &UIInputJoystickCanvas::_movementArea);
}

void UIInputCanvasButton::Reflect(engine::Reflector<UIInputCanvasButton>& r) {
    r.Name("UIInputCanvasButton").Field("button", &UIInputCanvasButton::button);
}

}  // namespace varnholt
