// A ship's floating health bar: both fills and the number follow the hull's hit points. With
// hide-on-full (escorts) the bar shows only once the ship has been hit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitBaseHealth;

class WorldUnitUIHealthBar : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitUIHealthBar>& r);

    WorldUnitBaseHealth* health() const { return _health.get(); }
    bool hideOnFull() const { return _hideOnFull; }
    bool isShown() const;
    float fill() const;
    engine::ui::Text* hpNumber() const { return _hpNumber.get(); }

    void SetHideOnFull(bool value);
    void SetFill(float hp, int maxHp);

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(bool value);

    engine::Ref<engine::GameObject> _holderObj;
    engine::Ref<engine::ui::Image> _fillImage;
    engine::Ref<engine::ui::Image> _fillOverlayImage;
    engine::Ref<engine::ui::Text> _hpNumber;
    engine::Ref<WorldUnitBaseHealth> _health;
    bool _hideOnFull = false;
};

}  // namespace varnholt
