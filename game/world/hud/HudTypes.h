#pragma once

namespace varnholt {
// The battle HUD's parts that the world screen's scene and ship templates name.
void RegisterHudTypes();
}  // namespace varnholt
