// Registers the shared widgets, so that screen and template files may name them.
#pragma once

namespace varnholt {

// Once at start-up, before anything is loaded; harmless when repeated.
void RegisterUiWidgetTypes();

}  // namespace varnholt
