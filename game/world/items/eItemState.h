// Where a treasure item stands: tossed through the air, floating, or drawn to a ship.
#pragma once

namespace varnholt {
enum class eItemState { None = 0, Dropping = 1, Idle = 2, Gathering = 3 };
}  // namespace varnholt
