#pragma once

namespace varnholt {

// The top bar's components, and its inventory handlers as a step of the inventory's set-up.
void RegisterTopBarTypes();

}  // namespace varnholt
