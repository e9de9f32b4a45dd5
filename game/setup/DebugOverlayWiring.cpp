/*
 * Debug mode is checked once, at the call, so switching it later neither connects nor disconnects
 * the overlay.
 */
#include "game/setup/DebugOverlayWiring.h"

#include "engine/render/renderer.h"
#include "game/app/App.h"
#include "game/debug/DebugDefs.h"

namespace varnholt {

engine::ScopedSubscription<> ConnectDebugOverlay(engine::Renderer& renderer) {
    if (!DebugDefs::IsDebugOn()) return {};
    return {renderer.overlayPassEvent, [] { App::DrawOverlay(); }};
}

}  // namespace varnholt
