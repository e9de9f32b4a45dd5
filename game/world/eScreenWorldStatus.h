// A battle's course: None until loaded, Playing once, Ended once.
#pragma once

#include <span>

#include "engine/assets/enum_name.h"

namespace varnholt {
enum class eScreenWorldStatus { None = 0, Playing = 1, Ended = 2 };
inline std::span<const engine::EnumName<eScreenWorldStatus>> EnumNames(eScreenWorldStatus) {
    static constexpr engine::EnumName<eScreenWorldStatus> names[] = {
        {"None", eScreenWorldStatus::None},
        {"Playing", eScreenWorldStatus::Playing},
        {"Ended", eScreenWorldStatus::Ended}};
    return names;
}
}  // namespace varnholt
