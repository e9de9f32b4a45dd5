/*
 * Builds a captain's ship from its UserInfo. SetUp keeps the info, sets up the base, has
 * CreatePart instantiate the weapon and the special below their mounts, and then gives the base
 * its target group and the label its name. Awake has to run first, because it finds that label and
 * passes the base's kill on as this ship's own event. The special's charge is mirrored in
 * _specialCharge, so readers and listeners need only the ship.
 */
#include "game/world/units/WorldUnitUser.h"

#include "engine/assets/catalogue.h"
#include "game/app/AssetLoader.h"
#include "game/defs/UnitDefs.h"
#include "game/world/abilities/WorldUnitSpecial.h"
#include "game/world/hud/WorldUnitUIUser.h"
#include "game/world/units/IUnitStatAttackSetter.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitControl.h"

namespace varnholt {

void WorldUnitUser::Awake() {
    WorldUnit::Awake();
    _ui = gameObject()->GetComponentInChildren<WorldUnitUIUser>(true);
    WorldUnitBase* base = Base();
    // Raised again with the ship as argument, so a listener such as the spawn point deals with the
    // whole ship and not with its base.
    if (base) base->killedEvent.Subscribe(this, [this] { killedEvent.Invoke(this); });
}

void WorldUnitUser::SetUp(const UserInfo& userInfo) {
    _userInfo = userInfo;
    eWorldUnitControlType controlType = userInfo.GetWorldControlType();
    WorldUnitBase* base = Base();
    if (base)
        base->SetUp(controlType, userInfo.unitBaseHealthLevel(), userInfo.unitBaseMovementLevel(),
                    userInfo.unitWeaponLevel());
    CreateWeapon(controlType, userInfo.unitWeaponId(), userInfo.unitWeaponLevel());
    CreateSpecial(controlType, userInfo.unitSpecialId(), userInfo.unitSpecialLevel());
    // After the parts exist, so their triggers and targeting learn the ship's side too.
    if (base) base->SetTargetGroup(eUnitTargetGroup::User);
    if (WorldUnitUIUser* label = ui()) label->SetUsername(userInfo.username);
}

engine::GameObject* WorldUnitUser::CreatePart(const engine::AssetReference& worldTemplate,
                                              engine::GameObject* mount,
                                              eWorldUnitControlType controlType, int level) {
    // Weapons and specials without a world template yet have nothing to build.
    engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current();
    // Checked before the loader is asked, so an address the catalogue lacks simply gives a ship
    // without that part.
    if (worldTemplate.empty() || !catalogue || !catalogue->Contains(worldTemplate.address))
        return nullptr;
    // With no mount set, the part hangs directly below the ship's own transform.
    engine::GameObject* part =
        AssetLoader::InstantiateObject(worldTemplate, mount ? &mount->transform() : &transform());
    if (!part) return nullptr;
    ForEachSetter<IUnitStatAttackSetter>(part, [&](auto& s) { s.SetAttackValues(level); });
    if (auto* control = part->GetComponentInChildren<WorldUnitControl>(true))
        control->SetStoredControlType(controlType);
    return part;
}

void WorldUnitUser::CreateWeapon(eWorldUnitControlType controlType, const std::string& weaponId,
                                 int weaponLevel) {
    const UnitWeaponUserInfo* info = UnitDefs::user().GetWeaponInfo(weaponId);
    // An unknown id leaves the ship without a weapon; the rest of SetUp goes on.
    if (!info) return;
    _weapon =
        CreatePart(info->worldTemplateReference(), _weaponMount.get(), controlType, weaponLevel);
}

void WorldUnitUser::CreateSpecial(eWorldUnitControlType controlType, const std::string& specialId,
                                  int specialLevel) {
    const UnitSpecialUserInfo* info = UnitDefs::user().GetSpecialInfo(specialId);
    if (!info) return;
    _special =
        CreatePart(info->worldTemplateReference(), _specialMount.get(), controlType, specialLevel);
    // A part without a WorldUnitSpecial on its root still stays in _special, but its charge is not
    // tracked.
    auto* special = _special ? _special->GetComponent<WorldUnitSpecial>() : nullptr;
    if (!special) return;
    // Read once here because the event reports only later changes; otherwise specialCharge() would
    // stay 0 until the first one.
    _specialCharge = special->specialChargeAmount();
    // The value is stored before the event goes out, so a listener that calls specialCharge()
    // already reads the new charge.
    special->chargeChangedEvent.Subscribe(this, [this](float charge) {
        _specialCharge = charge;
        specialChargeChangedEvent.Invoke(charge);
    });
}

void WorldUnitUser::Reflect(engine::Reflector<WorldUnitUser>& r) {
    r.Name("WorldUnitUser")
        .Field("weaponMount", &WorldUnitUser::_weaponMount)
        .Field("specialMount", &WorldUnitUser::_specialMount);
}

}  // namespace varnholt
