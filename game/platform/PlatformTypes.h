// Registers the platform services' components that scene and template files may name: the
// notification service and the on-screen controls.
#pragma once

namespace varnholt {

// Once at start-up, before anything is loaded; harmless when repeated.
void RegisterPlatformTypes();

}  // namespace varnholt
