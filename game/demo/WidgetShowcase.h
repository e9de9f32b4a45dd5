// Sets the shared widgets of the widget showcase scene ("WidgetShowcase") moving when it
// starts, so a picture of it shows each of them at work: `varnholt --scene WidgetShowcase
// --screenshot widgets.png`.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"

namespace varnholt {

class ButtonGenericImage;
class CurrencyUI;
class FillBarWithNumberUI;
class FillBarWithTextUI;
class IconSpewUI;

class WidgetShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<WidgetShowcase>& r);

protected:
    void Start() override;

private:
    engine::Ref<ButtonGenericImage> _inactiveButton;
    engine::Ref<CurrencyUI> _currency;
    engine::Ref<FillBarWithNumberUI> _numberBar;
    engine::Ref<FillBarWithTextUI> _textBar;
    engine::Ref<IconSpewUI> _iconSpew;
    engine::TransformRef _spewOrigin;
};

}  // namespace varnholt
