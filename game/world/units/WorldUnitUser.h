// A ship of one of the room's captains, the player or a simulated rival, built from the
// captain's ship, weapon, special and levels.
#pragma once

#include "engine/core/event.h"
#include "game/defs/UserInfo.h"
#include "game/world/units/WorldUnit.h"

namespace varnholt {

class WorldUnitUIUser;

class WorldUnitUser : public WorldUnit {
public:
    engine::Event<WorldUnitUser*> killedEvent;
    // Charge of the special, 0..1; raised by the special once it exists.
    engine::Event<float> specialChargeChangedEvent;

    const UserInfo& userInfo() const { return _userInfo; }
    WorldUnitUIUser* ui() const { return _ui.get(); }
    engine::GameObject* weapon() const { return _weapon.get(); }
    engine::GameObject* special() const { return _special.get(); }
    float specialCharge() const { return _specialCharge; }

    void SetUp(const UserInfo& userInfo);
    // Instantiates the part's world template below its mount and gives its attack setters the
    // level; nothing when the definition or its template is missing.
    void CreateWeapon(eWorldUnitControlType controlType, const std::string& weaponId,
                      int weaponLevel);
    void CreateSpecial(eWorldUnitControlType controlType, const std::string& specialId,
                       int specialLevel);

    static void Reflect(engine::Reflector<WorldUnitUser>& r);

protected:
    void Awake() override;

private:
    engine::GameObject* CreatePart(const engine::AssetReference& worldTemplate,
                                   engine::GameObject* mount, eWorldUnitControlType controlType,
                                   int level);

    UserInfo _userInfo;
    engine::Ref<engine::GameObject> _weaponMount, _specialMount;
    engine::Ref<engine::GameObject> _weapon, _special;
    engine::Ref<WorldUnitUIUser> _ui;
    float _specialCharge = 0;
};

}  // namespace varnholt
