// A one-shot effect (muzzle flash, splash, hit) that gives its instance back `lifetime`
// seconds after it was created, whoever created it.
#pragma once

#include "engine/core/component.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldEffectLifetime : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldEffectLifetime>& r);

    float lifetime() const { return _lifetime; }

protected:
    void Update() override;

private:
    float _lifetime = 1;
    float _age = 0;
    bool _released = false;
};

}  // namespace varnholt
