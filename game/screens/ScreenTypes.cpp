/*
 * Turns a screen type into its listed name, or into its number when none matches.
 */
#include "game/screens/ScreenTypes.h"

namespace varnholt {

std::string ToString(eScreenType type) {
    for (const auto& n : EnumNames(eScreenType{}))
        if (n.value == type) return n.name;
    return std::to_string(static_cast<int>(type));
}

}  // namespace varnholt
