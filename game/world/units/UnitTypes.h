#pragma once

namespace varnholt {
// The ship parts and spawn points that templates and arena scenes name.
void RegisterUnitTypes();
}  // namespace varnholt
