/*
 * Turns stored enumeration values into names by using the number as an index into a table. The
 * tables carry no numbers of their own, so each must list its names in value order without gaps; a
 * missing entry would shift the names after it.
 */
#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

namespace {
template <size_t N>
std::string Name(const char* const (&names)[N], int value) {
    // The bound N is the table's length: with the four stat names, 3 gives "Attack" and 4 gives
    // "4".
    if (value >= 0 && static_cast<size_t>(value) < N) return names[value];
    return std::to_string(value);
}
}  // namespace

std::string ToString(eLanguageType value) {
    static const char* const names[] = {"None", "en"};
    return Name(names, static_cast<int>(value));
}

std::string ToString(eUserPolicyType value) {
    static const char* const names[] = {"None", "PrivacyPolicy"};
    return Name(names, static_cast<int>(value));
}

std::string ToString(eHubDressingType value) {
    static const char* const names[] = {"None",   "Landmass", "Dock",       "Shipyard",
                                        "Tavern", "TownHall", "Blacksmith", "Mine",
                                        "Tree",   "Bush",     "Rock"};
    return Name(names, static_cast<int>(value));
}

std::string ToString(eUnitPlayerStatType value) {
    static const char* const names[] = {"None", "Movement", "Health", "Attack"};
    return Name(names, static_cast<int>(value));
}

}  // namespace varnholt
