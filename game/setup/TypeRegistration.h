// Every component and record type that the game's files may name, registered once at start-up
// before anything is loaded or checked.
#pragma once

namespace varnholt {

void RegisterTypes();

}  // namespace varnholt
