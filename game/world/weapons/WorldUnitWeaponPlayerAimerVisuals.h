// The aim marker on the sea: shown along the player's manual aim and hidden without one;
// white when the weapon has reloaded, red while it recharges.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {
class MeshRenderer;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitWeaponPlayerAimerVisuals : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitWeaponPlayerAimerVisuals>& r);

    static constexpr engine::Color kRechargedColor = engine::Color::white();
    static constexpr engine::Color kRechargingColor = engine::Color::red();

    void SetAim(engine::Vector3 direction);
    void SetRechargeStatus(bool isRecharged);

protected:
    void Awake() override;

private:
    engine::Ref<engine::MeshRenderer> _aimingVisualImage;
};

}  // namespace varnholt
