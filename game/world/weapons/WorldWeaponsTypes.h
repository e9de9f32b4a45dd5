// The weapons module's component, record and timeline marker types, for scene, template and
// timeline files.
#pragma once

namespace varnholt {

void RegisterWorldWeaponsTypes();

}  // namespace varnholt
