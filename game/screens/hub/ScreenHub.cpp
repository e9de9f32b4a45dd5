#include "game/screens/hub/ScreenHub.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void ScreenHub::Reflect(engine::Reflector<ScreenHub>& r) { r.Name("ScreenHub"); }

}  // namespace varnholt
