/*
 * Sets up a computer-controlled ship from one level and passes its hull's death on with the ship
 * itself as the argument.
 */
#include "game/world/units/WorldUnitNpc.h"

#include "game/world/hud/WorldUnitUI.h"
#include "game/world/items/WorldItemDispenser.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/weapons/WorldUnitWeapon.h"

namespace varnholt {

void WorldUnitNpc::Awake() {
    // Has to run first: it finds the hull, and without it Base() is null and the death below would
    // go unheard.
    WorldUnit::Awake();
    _itemDispenser = gameObject()->GetComponentInChildren<WorldItemDispenser>(true);
    if (WorldUnitBase* base = Base())
        base->killedEvent.Subscribe(this, [this] { killedEvent.Invoke(this); });
}

void WorldUnitNpc::SetUp(const UnitNpcInfo* info, int level, eUnitTargetGroup targetGroup) {
    _info = info;
    _level = level;
    // The one level serves health, movement, attack and weapon. A ship without a hull keeps only
    // its info and level.
    if (WorldUnitBase* base = Base()) {
        base->SetUp(eWorldUnitControlType::AI, level, level, level);
        if (auto* weapon = gameObject()->GetComponentInChildren<WorldUnitWeapon>(true))
            weapon->SetUp(eWorldUnitControlType::AI, level);
        base->SetTargetGroup(targetGroup);
    }
}

void WorldUnitNpc::MarkAsChild() {
    _isChild = true;
    if (auto* ui = gameObject()->GetComponentInChildren<WorldUnitUI>(true)) ui->MarkAsChild();
}

}  // namespace varnholt
