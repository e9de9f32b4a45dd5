// Smoke rising from a badly hurt ship: its particle system plays while the ship's health is at
// or below `hpPercentageRequired` of its maximum and stops when it is mended above it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"

namespace engine {
class ParticleSystem;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitBaseHealth;

class WorldUnitDamageSmoke : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitDamageSmoke>& r);

protected:
    void Awake() override;

private:
    void HpChangedHandler();

    float _hpPercentageRequired = 0.5f;
    engine::Ref<engine::ParticleSystem> _smoke;
    engine::Ref<WorldUnitBaseHealth> _health;
};

}  // namespace varnholt
