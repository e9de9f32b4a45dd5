#pragma once

namespace varnholt {

void RegisterShipyardTypes();

}  // namespace varnholt
