// A battle's course: None until loaded, Playing once, Ended once.
#pragma once

namespace varnholt {
enum class eScreenWorldStatus { None = 0, Playing = 1, Ended = 2 };
}  // namespace varnholt
