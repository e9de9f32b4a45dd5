/*
 * Ties the keys of a bot record to the fields they fill, private ones included, so these values do
 * not pass through SetUnitValues. A renamed key must be renamed in the data too; a renamed field
 * need not.
 */
#include "game/defs/UserInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void UserInfo::Reflect(engine::Reflector<UserInfo>& r) {
    r.Name("UserInfo")
        .Field("id", &UserInfo::id)
        .Field("username", &UserInfo::username)
        .Field("unitId", &UserInfo::_unitId)
        .Field("unitBaseHealthLevel", &UserInfo::_unitBaseHealthLevel)
        .Field("unitBaseMovementLevel", &UserInfo::_unitBaseMovementLevel)
        .Field("unitWeaponId", &UserInfo::_unitWeaponId)
        .Field("unitWeaponLevel", &UserInfo::_unitWeaponLevel)
        .Field("unitSpecialId", &UserInfo::_unitSpecialId)
        .Field("unitSpecialLevel", &UserInfo::_unitSpecialLevel);
}

}  // namespace varnholt
