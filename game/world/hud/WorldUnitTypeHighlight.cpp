/*
 * Sets the marker's world height once, on waking, keeping x and z; nothing here applies it again
 * later.
 */
#include "game/world/hud/WorldUnitTypeHighlight.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void WorldUnitTypeHighlight::Reflect(engine::Reflector<WorldUnitTypeHighlight>& r) {
    r.Name("WorldUnitTypeHighlight");
}

void WorldUnitTypeHighlight::Awake() {
    engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, kHeight, p.z});
}

}  // namespace varnholt
