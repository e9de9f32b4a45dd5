// On the sea's trigger volume: whatever enters it splashes on the surface (height 0) below where
// it entered, through the scene's VfxController (nothing without one).
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace varnholt {

class WorldSea : public engine::Component, public engine::ITriggerListener {
public:
    static void Reflect(engine::Reflector<WorldSea>& r);
    static constexpr float kSurfaceHeight = 0;

    const engine::AssetReference& vfxHit() const { return _vfxHit; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::AssetReference _vfxHit;
};

}  // namespace varnholt
