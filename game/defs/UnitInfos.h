// Ship, weapon and special definitions: authored assets, shared by pointer for the run.
#pragma once

#include <string>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/UnitLoaders.h"

namespace varnholt {

// Holds the authored definitions of ships, weapons and specials, and the links between them. A
// player ship refers to a weapon, a special and the loaders of its tables. Accessors follow those
// links and turn a missing one into a null pointer, which callers have to test. Health and
// movement tables hang on the ship, while the attack table hangs on its weapon. The stat methods
// hide that difference behind a stat type. The classes offer read access only, apart from the
// registration functions.
class UnitInfo {
public:
    virtual ~UnitInfo() = default;
    const std::string& id() const { return _id; }
    const engine::AssetReference& worldTemplateReference() const { return _worldTemplateReference; }

    static void Reflect(engine::Reflector<UnitInfo>& r);

protected:
    std::string _id;
    engine::AssetReference _worldTemplateReference;
};

// An enemy ship, referenced directly by spawn points.
class UnitNpcInfo : public UnitInfo {
public:
    static void Reflect(engine::Reflector<UnitNpcInfo>& r);
};

// Stands alone rather than deriving from the ship base, so it carries its own id and template
// reference.
class UnitWeaponUserInfo {
public:
    const std::string& id() const { return _id; }
    const engine::AssetReference& iconSpriteReference() const { return _iconSpriteReference; }
    const engine::AssetReference& worldTemplateReference() const { return _worldTemplateReference; }
    // The Attack stat table; nothing when the loader is missing.
    const UnitStatAttackLevelCollectionInfo* GetStatAttackLevelCollectionInfo() const {
        // The reference may be empty, so it is tested before use. The pointer returned is the
        // address of the loader's own table, not of a copy.
        auto* loader = _statAttackLevelCollectionInfoLoader.get();
        return loader ? &loader->GetInfo() : nullptr;
    }

    static void Reflect(engine::Reflector<UnitWeaponUserInfo>& r);

private:
    std::string _id;
    engine::AssetReference _iconSpriteReference, _worldTemplateReference;
    InfoRef<UnitStatAttackLevelCollectionInfoLoader> _statAttackLevelCollectionInfoLoader;
};

// The virtual destructor lets a player special be destroyed through a pointer to this base.
class UnitSpecialInfo {
public:
    virtual ~UnitSpecialInfo() = default;
    const std::string& id() const { return _id; }
    float rechargeRate() const { return _rechargeRate; }

    static void Reflect(engine::Reflector<UnitSpecialInfo>& r);

protected:
    std::string _id;
    // Stays 0 unless the asset supplies a rate.
    float _rechargeRate = 0;
};

class UnitSpecialUserInfo : public UnitSpecialInfo {
public:
    const engine::AssetReference& iconSpriteReference() const { return _iconSpriteReference; }
    const engine::AssetReference& worldTemplateReference() const { return _worldTemplateReference; }
    // Indexed by the ship's unit level.
    const UnitStatAttackLevelCollectionInfo* GetLevelCollectionInfo() const {
        // Follows the same pattern as the weapon's table: null means that no loader is set, while
        // an empty table still gives a valid pointer.
        auto* loader = _levelCollectionInfoLoader.get();
        return loader ? &loader->GetInfo() : nullptr;
    }
    // "\n<title> <color=white><value></color>", plus " (<next title> <next value>)" below the
    // top level: the damage line under the special's description.
    std::string GetDescriptionStatText(int unitLevel) const;

    static void Reflect(engine::Reflector<UnitSpecialUserInfo>& r);

private:
    engine::AssetReference _iconSpriteReference, _worldTemplateReference;
    // Shares its loader type with the weapon, but the description looks up entries by the ship's
    // unit level, not by its Attack stat level.
    InfoRef<UnitStatAttackLevelCollectionInfoLoader> _levelCollectionInfoLoader;
};

// Joins the base ship data with what the player's side needs: icons, display templates, a weapon,
// a special, purchase data and stat tables.
class UnitUserInfo : public UnitInfo {
public:
    const engine::AssetReference& fakeMovementTemplateReference() const {
        return _fakeMovementTemplateReference;
    }
    const engine::AssetReference& uiRenderTemplateReference() const {
        return _uiRenderTemplateReference;
    }
    const engine::AssetReference& iconSpriteReference() const { return _iconSpriteReference; }
    // Null when no weapon is linked; the attack table accessor below relies on that to stop early.
    const UnitWeaponUserInfo* weaponInfo() const { return _weaponInfo.get(); }
    // May be absent.
    const UnitSpecialUserInfo* specialInfo() const { return _specialInfo.get(); }
    // Null means that there is no purchase and level data at all, which differs from an unlock
    // record whose level list is empty.
    const UnitUserUnlockInfo* unlockInfo() const {
        auto* loader = _unlockLoader.get();
        return loader ? &loader->GetInfo() : nullptr;
    }
    const UnitStatHealthLevelCollectionInfo* healthLevelCollectionInfo() const {
        auto* loader = _statHealthLevelCollectionLoader.get();
        return loader ? &loader->GetInfo() : nullptr;
    }
    const UnitStatMovementLevelCollectionInfo* movementLevelCollectionInfo() const {
        auto* loader = _statMovementLevelCollectionLoader.get();
        return loader ? &loader->GetInfo() : nullptr;
    }
    const UnitStatAttackLevelCollectionInfo* attackLevelCollectionInfo() const {
        // Two links can be missing here, the weapon or the weapon's loader. Both give null, so a
        // caller cannot tell which one it was.
        auto* weapon = weaponInfo();
        return weapon ? weapon->GetStatAttackLevelCollectionInfo() : nullptr;
    }

    // Movement: the movement table, Health: the health table, Attack: the weapon's table;
    // None gives nothing, 0 and 0.
    const UnitStatLevelInfo* GetStatLevelInfo(eUnitPlayerStatType statType, int statLevel) const;
    // Being the highest level number in a sparse table, this is no guide to how many entries there
    // are.
    int GetStatLevelMax(eUnitPlayerStatType statType) const;
    // The level of the first entry locked at `unitLevel`, or 0 when none is.
    int GetFirstLockedStatLevel(eUnitPlayerStatType statType, int unitLevel) const;

    static void Reflect(engine::Reflector<UnitUserInfo>& r);

private:
    engine::AssetReference _fakeMovementTemplateReference, _uiRenderTemplateReference,
        _iconSpriteReference;
    // Also the source of the Attack table, which is why the loaders below cover health and
    // movement but not attack.
    InfoRef<UnitWeaponUserInfo> _weaponInfo;
    InfoRef<UnitSpecialUserInfo> _specialInfo;
    // The loader is held instead of the table, so that the JSON text need not be read until an
    // accessor asks for it.
    InfoRef<UnitUserUnlockInfoLoader> _unlockLoader;
    InfoRef<UnitStatHealthLevelCollectionInfoLoader> _statHealthLevelCollectionLoader;
    InfoRef<UnitStatMovementLevelCollectionInfoLoader> _statMovementLevelCollectionLoader;
};

}  // namespace varnholt
