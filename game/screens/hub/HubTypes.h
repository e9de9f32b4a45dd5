// The hub's enumerations and the registration of its components.
#pragma once

#include <span>

#include "engine/assets/enum_name.h"
#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

// ScreenHub's selection handler opens a screen for Shipyard alone; an unlocked building of another
// type gets no response there.
enum class eWorldPortSelectableType {
    None = 0,
    Tavern = 1,
    Shipyard = 2,
    TownHall = 3,
    Blacksmith = 4,
    Mine = 5
};

// The argument's type picks the overload and its value is ignored, hence no parameter name. The
// table is kept by hand: a new enumerator needs its own entry, since nothing here checks that the
// two agree.
inline std::span<const engine::EnumName<eWorldPortSelectableType>> EnumNames(
    eWorldPortSelectableType) {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr engine::EnumName<eWorldPortSelectableType> names[] = {
        {"None", eWorldPortSelectableType::None},
        {"Tavern", eWorldPortSelectableType::Tavern},
        {"Shipyard", eWorldPortSelectableType::Shipyard},
        {"TownHall", eWorldPortSelectableType::TownHall},
        {"Blacksmith", eWorldPortSelectableType::Blacksmith},
        {"Mine", eWorldPortSelectableType::Mine}};
    return names;
}

// Same pattern for the dressing types, whose enumeration is not declared in this header; a change
// there has to be carried over to this table.
inline std::span<const engine::EnumName<eHubDressingType>> EnumNames(eHubDressingType) {
    static constexpr engine::EnumName<eHubDressingType> names[] = {
        {"None", eHubDressingType::None},
        {"Landmass", eHubDressingType::Landmass},
        {"Dock", eHubDressingType::Dock},
        {"Shipyard", eHubDressingType::Shipyard},
        {"Tavern", eHubDressingType::Tavern},
        {"TownHall", eHubDressingType::TownHall},
        {"Blacksmith", eHubDressingType::Blacksmith},
        {"Mine", eHubDressingType::Mine},
        {"Tree", eHubDressingType::Tree},
        {"Bush", eHubDressingType::Bush},
        {"Rock", eHubDressingType::Rock}};
    return names;
}

// Once at start-up, before any hub file is loaded; harmless when repeated.
void RegisterHubTypes();

}  // namespace varnholt
