// The screen framework's enumerations and the marker of per-screen start-up data.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/enum_name.h"

namespace varnholt {

// The values are written out and the size is fixed, so adding a type in the middle need not shift
// the others. A new type also needs a row in the EnumNames table below; without it ToString gives
// the bare number, such as "14".
enum class eScreenType : int32_t {
    None = 0,
    AppLoading = 1,
    BattleResults = 2,
    Debug = 3,
    Dialogue = 4,
    FindUsers = 5,
    GenericPopup = 6,
    Hub = 7,
    Policy = 8,
    ReputationLevel = 9,
    Reward = 10,
    Settings = 11,
    Shipyard = 12,
    WorldPlunder = 13,
};

// The unnamed parameter only picks the overload by its enumeration; its value is ignored. The
// table is static, so the returned span stays valid after the call.
inline std::span<const engine::EnumName<eScreenType>> EnumNames(eScreenType) {
    static constexpr engine::EnumName<eScreenType> names[] = {
        {"None", eScreenType::None},
        {"AppLoading", eScreenType::AppLoading},
        {"BattleResults", eScreenType::BattleResults},
        {"Debug", eScreenType::Debug},
        {"Dialogue", eScreenType::Dialogue},
        {"FindUsers", eScreenType::FindUsers},
        {"GenericPopup", eScreenType::GenericPopup},
        {"Hub", eScreenType::Hub},
        {"Policy", eScreenType::Policy},
        {"ReputationLevel", eScreenType::ReputationLevel},
        {"Reward", eScreenType::Reward},
        {"Settings", eScreenType::Settings},
        {"Shipyard", eScreenType::Shipyard},
        {"WorldPlunder", eScreenType::WorldPlunder},
    };
    return names;
}
std::string ToString(eScreenType type);

// What happens to the screens already shown before a new one is activated.
enum class eScreenActivationTransitionType {
    None = 0,
    CacheCurrent = 1,
    DeactivateCurrent = 2,
    DeactivateAll = 3,
};
// Chosen by argument type like the overload above, so generic code can ask for the names of either
// enumeration in the same way.
inline std::span<const engine::EnumName<eScreenActivationTransitionType>> EnumNames(
    eScreenActivationTransitionType) {
    using E = eScreenActivationTransitionType;
    static constexpr engine::EnumName<E> names[] = {{"None", E::None},
                                                    {"CacheCurrent", E::CacheCurrent},
                                                    {"DeactivateCurrent", E::DeactivateCurrent},
                                                    {"DeactivateAll", E::DeactivateAll}};
    return names;
}

// ScreenShowcase waits for Active here before it opens its own screen on top.
enum class eScreenStatus { None = 0, Active = 1, Cached = 2, Inactive = 3 };
enum class eScreenTransitionStatus {
    None = 0,
    Activating = 1,
    Deactivating = 2,
    Caching = 3,
    Uncaching = 4
};

// Serves both as the pose an element starts in and as the direction in which an effect is played.
enum class eScreenElementTransitionDirection { In = 0, Out = 1 };
inline std::span<const engine::EnumName<eScreenElementTransitionDirection>> EnumNames(
    eScreenElementTransitionDirection) {
    using E = eScreenElementTransitionDirection;
    // Needs a row for each enumerator, as a value left out would have no name to be found by.
    static constexpr engine::EnumName<E> names[] = {{"In", E::In}, {"Out", E::Out}};
    return names;
}

// Marker of the data a screen receives in SetUp; each screen that needs some defines its own.
class IScreenInitialiseData {
public:
    // Lets the data be destroyed through a pointer to this marker, and makes the class
    // polymorphic, so that a screen can use dynamic_cast to get back to its own type.
    virtual ~IScreenInitialiseData() = default;
};

}  // namespace varnholt
