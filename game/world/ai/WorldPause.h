// Whether the battle world is paused: one process-wide flag, set by the world screen (takeovers,
// caching) and read by targeting and the random patrol.
#pragma once

namespace varnholt::WorldPause {

bool isPaused();
void SetPaused(bool paused);

}  // namespace varnholt::WorldPause
