// Enumerations stored in the save records, with the type and value names the files use.
#pragma once

#include <string>

#include "game/app/AppDefs.h"  // eLanguageType

namespace varnholt {

enum class eUserPolicyType { None = 0, PrivacyPolicy = 1 };
enum class eHubDressingType {
    None = 0,
    Landmass = 1,
    Dock = 2,
    Shipyard = 3,
    Tavern = 4,
    TownHall = 5,
    Blacksmith = 6,
    Mine = 7,
    Tree = 8,
    Bush = 9,
    Rock = 10,
};
enum class eUnitPlayerStatType { None = 0, Movement = 1, Health = 2, Attack = 3 };

// The stored type name of each enumeration.
template <class E>
struct SaveEnumTypeName;
template <>
struct SaveEnumTypeName<eLanguageType> {
    static constexpr const char* kName = "eLanguageType";
};
template <>
struct SaveEnumTypeName<eUserPolicyType> {
    static constexpr const char* kName = "eUserPolicyType";
};
template <>
struct SaveEnumTypeName<eHubDressingType> {
    static constexpr const char* kName = "eHubDressingType";
};
template <>
struct SaveEnumTypeName<eUnitPlayerStatType> {
    static constexpr const char* kName = "eUnitPlayerStatType";
};

// A value's name ("Landmass"); the decimal number for a value without a name.
std::string ToString(eLanguageType value);
std::string ToString(eUserPolicyType value);
std::string ToString(eHubDressingType value);
std::string ToString(eUnitPlayerStatType value);

}  // namespace varnholt
