// The world effects module's component types, for scene and template files.
#pragma once

namespace varnholt {

void RegisterWorldVfxTypes();

}  // namespace varnholt
