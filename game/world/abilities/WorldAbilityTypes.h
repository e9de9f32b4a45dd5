// The ship abilities module's component types (the specials and their attacks), for scene and
// template files.
#pragma once

namespace varnholt {

void RegisterWorldAbilityTypes();

}  // namespace varnholt
