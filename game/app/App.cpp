/*
 * Keeps two optional hooks, the debug keys and the overlay's drawing, in static slots; setting one
 * replaces the previous, and an unset drawer is skipped.
 */
#include "game/app/App.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void App::SetDebugKeysHandler(std::function<void()> handler) { _debugKeys = std::move(handler); }
void App::SetOverlayDrawer(std::function<void()> drawer) { _overlayDrawer = std::move(drawer); }
void App::DrawOverlay() {
    if (_overlayDrawer) _overlayDrawer();
}

void RegisterAppTypes() { engine::RegisterType<App>(); }

void App::Reflect(engine::Reflector<App>& r) { r.Name("App"); }

}  // namespace varnholt
