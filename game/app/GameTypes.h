// Every game class that scene and template files may name, registered once at start-up
// before anything is loaded.
#pragma once

namespace varnholt {
void RegisterGameTypes();
}  // namespace varnholt
