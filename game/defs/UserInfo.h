// A captain of a room: the player or a simulated rival, with the ship and levels it sails.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"

namespace varnholt {

// GetWorldControlType answers with Player or AI, not None.
enum class eWorldUnitControlType { None = 0, Player = 1, AI = 2 };

// Who the captain is stays open to change through two public strings, while the ship values are
// private and are replaced together, so a reader does not meet one ship's id with another's
// levels.
class UserInfo {
public:
    // Leaves the ids empty and the levels at 1; GetPlayerUserInfo starts from this and fills in
    // the rest.
    UserInfo() = default;
    // In the initialisers the name inside the brackets is the parameter, which hides the member of
    // the same name.
    UserInfo(std::string id, std::string username, std::string unitId, int32_t unitBaseHealthLevel,
             int32_t unitBaseMovementLevel, std::string unitWeaponId, int32_t unitWeaponLevel,
             std::string unitSpecialId, int32_t unitSpecialLevel)
        : id(std::move(id)), username(std::move(username)) {
        SetUnitValues(std::move(unitId), unitBaseHealthLevel, unitBaseMovementLevel,
                      std::move(unitWeaponId), unitWeaponLevel, std::move(unitSpecialId),
                      unitSpecialLevel);
    }

    std::string id;
    std::string username;

    const std::string& unitId() const { return _unitId; }
    int32_t unitBaseHealthLevel() const { return _unitBaseHealthLevel; }
    int32_t unitBaseMovementLevel() const { return _unitBaseMovementLevel; }
    const std::string& unitWeaponId() const { return _unitWeaponId; }
    int32_t unitWeaponLevel() const { return _unitWeaponLevel; }
    // Empty when the ship has no special.
    const std::string& unitSpecialId() const { return _unitSpecialId; }
    int32_t unitSpecialLevel() const { return _unitSpecialLevel; }

    // The id equals the user save record's id.
    bool IsPlayer() const;
    // Worked out afresh from the user save record on each call. With no user record loaded,
    // everyone counts as AI.
    eWorldUnitControlType GetWorldControlType() const {
        return IsPlayer() ? eWorldUnitControlType::Player : eWorldUnitControlType::AI;
    }
    // Levels are stored as given, without a range check. Health and movement levels are
    // neighbouring integers, so swapping them still compiles.
    void SetUnitValues(std::string unitId, int32_t unitBaseHealthLevel,
                       int32_t unitBaseMovementLevel, std::string unitWeaponId,
                       int32_t unitWeaponLevel, std::string unitSpecialId,
                       int32_t unitSpecialLevel) {
        _unitId = std::move(unitId);
        _unitBaseHealthLevel = unitBaseHealthLevel;
        _unitBaseMovementLevel = unitBaseMovementLevel;
        _unitWeaponId = std::move(unitWeaponId);
        _unitWeaponLevel = unitWeaponLevel;
        _unitSpecialId = std::move(unitSpecialId);
        _unitSpecialLevel = unitSpecialLevel;
    }

    // Bot records: the keys are the constructor's parameter names.
    static void Reflect(engine::Reflector<UserInfo>& r);

private:
    std::string _unitId;
    int32_t _unitBaseHealthLevel = 1;
    int32_t _unitBaseMovementLevel = 1;
    std::string _unitWeaponId;
    int32_t _unitWeaponLevel = 1;
    std::string _unitSpecialId;
    int32_t _unitSpecialLevel = 1;
};

}  // namespace varnholt
