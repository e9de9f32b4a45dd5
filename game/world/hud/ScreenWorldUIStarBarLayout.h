// Keeps the star bar, at the top in the middle, clear of the scoreboard at its left and the
// countdown at its right. Where the screen is too narrow for it to stay in the middle (4:3 and
// squarer) it stands in the middle of the space between them, and shrinks when that space is
// narrower than the bar. Either neighbour counts only while it is shown; with one, the bar moves
// away from it just enough.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ScreenWorldUIStarBarLayout : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldUIStarBarLayout>& r);

    engine::ui::RectTransform* starBar() const { return _starBar.get(); }
    // Canvas units kept free between the bar and either neighbour.
    float minGap() const { return _minGap; }

protected:
    // The bar is the arena's, below this object; where it was authored is where it rests.
    void Start() override;
    // Before the canvas lays itself out for drawing.
    void LateUpdate() override;

private:
    engine::Ref<engine::ui::RectTransform> _userPanel;
    engine::Ref<engine::ui::RectTransform> _countdown;
    engine::Ref<engine::ui::RectTransform> _starBar;
    float _minGap = 60;
    engine::Vector2 _restPosition;
};

}  // namespace varnholt
