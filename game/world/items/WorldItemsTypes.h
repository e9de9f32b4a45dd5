// The treasure module's component types, for scene and template files.
#pragma once

namespace varnholt {

void RegisterWorldItemsTypes();

}  // namespace varnholt
