#pragma once

namespace varnholt {
// The treasure parts that arena scenes and ship templates name.
void RegisterItemTypes();
}  // namespace varnholt
