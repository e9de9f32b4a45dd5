// The way back to the hub from a screen that ends a piece of play (battle results, a reward):
// the hub replaces the current screen, with a fade out and a fade in.
#pragma once

namespace varnholt {

inline constexpr float kHubFadeDuration = 0.5f;

void QueueHubActivation();

}  // namespace varnholt
