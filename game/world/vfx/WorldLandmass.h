// On an island or rock: a body that runs into it raises the land's hit effect where they first
// touch (through the scene's VfxController; nothing without one).
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace varnholt {

class WorldLandmass : public engine::Component, public engine::ICollisionListener {
public:
    static void Reflect(engine::Reflector<WorldLandmass>& r);

    const engine::AssetReference& vfxHit() const { return _vfxHit; }

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::AssetReference _vfxHit;
};

}  // namespace varnholt
