/*
 * Names the abstract requirement type for reflection; it declares no fields.
 */
#include "game/defs/IRequirementInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void IRequirementInfo::Reflect(engine::Reflector<IRequirementInfo>& r) {
    r.Name("IRequirementInfo");
}

}  // namespace varnholt
