#pragma once

namespace varnholt {

void RegisterRoomTypes();

}  // namespace varnholt
