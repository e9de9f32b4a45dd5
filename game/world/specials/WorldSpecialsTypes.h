// The specials module's component types, for scene and template files.
#pragma once

namespace varnholt {

void RegisterWorldSpecialsTypes();

}  // namespace varnholt
