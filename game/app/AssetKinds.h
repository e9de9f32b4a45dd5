// Every kind of asset the game's catalogue holds, registered once before anything loads.
#pragma once

namespace varnholt {

void RegisterAssetKinds();

}  // namespace varnholt
