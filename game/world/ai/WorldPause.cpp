/*
 * Holds the flag at file scope, unpaused at start and without locking.
 */
#include "game/world/ai/WorldPause.h"

namespace varnholt::WorldPause {

namespace {
bool gPaused = false;
}  // namespace

bool isPaused() { return gPaused; }
void SetPaused(bool paused) { gPaused = paused; }

}  // namespace varnholt::WorldPause
