// The movement module's component and record types, for scene and template files.
#pragma once

namespace varnholt {

void RegisterWorldMovementTypes();

}  // namespace varnholt
