// Every class that scene and template files may name (the engine's components through
// RegisterTypes, then the game's own), registered once at start-up before anything is loaded.
#pragma once

namespace varnholt {
void RegisterGameTypes();
}  // namespace varnholt
