/*
 * Works out afresh each frame where the star bar fits and moves or shrinks it to suit. LateUpdate
 * turns the edges of the shown neighbours and the bar's rest position into canvas units, picks a
 * middle and a scale there, and converts the result back into the parent's units. Start must have
 * found the bar and its rest position first; without a bar nothing is laid out.
 */
#include "game/world/hud/ScreenWorldUIStarBarLayout.h"

#include <algorithm>
#include <limits>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UIStarScoreBar.h"

namespace varnholt {

namespace {
// Null for a reference that is empty or an object hidden by itself or by a parent, so callers need
// a single test.
const engine::ui::RectTransform* Shown(const engine::Ref<engine::ui::RectTransform>& rect) {
    const engine::ui::RectTransform* shown = rect.get();
    return shown && shown->gameObject()->activeInHierarchy() ? shown : nullptr;
}

// The element's left and right edges in canvas units.
engine::Vector2 CanvasSpan(const engine::ui::RectTransform& rect) {
    const engine::ui::Rect r = rect.rect();
    return {rect.LocalToCanvas(r.min()).x, rect.LocalToCanvas(r.max()).x};
}
}  // namespace

void ScreenWorldUIStarBarLayout::Reflect(engine::Reflector<ScreenWorldUIStarBarLayout>& r) {
    r.Name("ScreenWorldUIStarBarLayout")
        .Field("userPanel", &ScreenWorldUIStarBarLayout::_userPanel)
        .Field("countdown", &ScreenWorldUIStarBarLayout::_countdown)
        .Field("minGap", &ScreenWorldUIStarBarLayout::_minGap);
}

void ScreenWorldUIStarBarLayout::Start() {
    UIStarScoreBar* bar = gameObject()->GetComponentInChildren<UIStarScoreBar>(true);
    _starBar = bar ? bar->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Read once, before LateUpdate first moves the bar. Read later, it would take a shifted place
    // for the rest place.
    if (_starBar) _restPosition = _starBar->anchoredPosition();
}

void ScreenWorldUIStarBarLayout::LateUpdate() {
    engine::ui::RectTransform* bar = _starBar.get();
    engine::ui::RectTransform* parent = bar ? bar->parentRectTransform() : nullptr;
    if (!parent) return;
    // The free space's edges, a gap inside the neighbours.
    const engine::ui::RectTransform* panel = Shown(_userPanel);
    const engine::ui::RectTransform* countdown = Shown(_countdown);
    // A missing neighbour leaves its edge at the far limit of float, so the tests below cannot
    // fail on that side.
    const float left =
        panel ? CanvasSpan(*panel).y + _minGap : std::numeric_limits<float>::lowest();
    const float right =
        countdown ? CanvasSpan(*countdown).x - _minGap : std::numeric_limits<float>::max();

    // Where the bar's middle rests, from its anchors in the parent's rectangle as laid out.
    const engine::ui::Rect area = parent->rect();
    const float width = bar->rect().width;
    // The last term goes from the pivot to the middle: with the pivot at 0 and a width of 400, the
    // middle lies 200 to the right of it.
    const float restLocalX = area.x + area.width * engine::ui::AnchorMiddle(*bar).x +
                             _restPosition.x + (0.5f - bar->pivot().x) * width;
    const float restX = parent->LocalToCanvas({restLocalX, 0}).x;
    const float half = width * 0.5f;
    float x = restX, scale = 1;
    const bool fitsAtRest = restX - half >= left && restX + half <= right;
    if (!fitsAtRest && panel && countdown) {
        // Between the two, as wide as the space allows.
        x = (left + right) * 0.5f;
        // With a width of 400 resting at 0 and free space from -240 to 140, the right half would
        // reach 200, so the middle moves to -50 and the scale is 380 / 400 = 0.95. The clamp keeps
        // a roomy space from enlarging the bar and crossed edges from flipping it.
        scale = std::clamp((right - left) / width, 0.0f, 1.0f);
    } else if (!fitsAtRest) {
        // Only one neighbour is shown, so only its side can be too tight, and the bar's edge is
        // set right on that limit at full size.
        x = restX - half < left ? left + half : right - half;
    }
    // The difference of two converted points is a pure distance in the parent's units, free of the
    // parent's own offset. It is added to the rest position, not the current one, so shifts do not
    // pile up from frame to frame.
    const float shift = parent->CanvasToLocal({x, 0}).x - parent->CanvasToLocal({restX, 0}).x;
    bar->SetAnchoredPosition({_restPosition.x + shift, _restPosition.y});
    bar->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace varnholt
