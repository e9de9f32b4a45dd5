// The AI module's component types, for scene and template files.
#pragma once

namespace varnholt {

void RegisterWorldAiTypes();

}  // namespace varnholt
