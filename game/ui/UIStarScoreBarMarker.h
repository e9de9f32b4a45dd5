// One star on the team's score bar, at its score requirement: grey until the team reaches it,
// then its fill sprite for good.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace varnholt {

class UIStarScoreBarMarker : public engine::Component {
public:
    engine::ui::Image* icon() const { return _icon.get(); }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }
    bool isFilled() const;
    void Fill();

    static void Reflect(engine::Reflector<UIStarScoreBarMarker>& r);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Image> _icon;
    engine::ui::SpriteRef _fillSprite;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace varnholt
