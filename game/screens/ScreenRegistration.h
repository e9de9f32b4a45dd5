// Registers the screen framework's components and every screen's, so that screen scenes may
// name them.
#pragma once

namespace varnholt {

// Once at start-up, before anything is loaded; harmless when repeated.
void RegisterScreenTypes();

}  // namespace varnholt
