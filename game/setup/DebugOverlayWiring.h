// The renderer's immediate-mode overlay pass goes to the application, which forwards it to the
// debug overlay. Connected only in debug mode, so the player's build never sets the overlay up.
#pragma once

#include "engine/core/event.h"

namespace engine {
class Renderer;
}

namespace varnholt {

// Empty (connected to nothing) outside debug mode.
engine::ScopedSubscription<> ConnectDebugOverlay(engine::Renderer& renderer);

}  // namespace varnholt
