/*
 * Separates phones from tablets, with None as the zero-initialised value.
 */
#pragma once

namespace varnholt {

enum class eDeviceType { None = 0, Unknown = 1, Phone = 2, Tablet = 3 };

}  // namespace varnholt
