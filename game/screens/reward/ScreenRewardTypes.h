// Registers the reward screen and its entry grid.
#pragma once

namespace varnholt {

void RegisterScreenRewardTypes();

}  // namespace varnholt
