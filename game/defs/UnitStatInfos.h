// Stat level entries (Movement, Health, Attack) and their sparse level tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "game/defs/IInventoryEntryInfo.h"
#include "game/defs/UnitStatValues.h"

namespace varnholt {

class UnitStatInfo {
public:
    UnitStatInfo() = default;
    UnitStatInfo(UnitStatInfo&&) = default;
    UnitStatInfo& operator=(UnitStatInfo&&) = default;
    virtual ~UnitStatInfo() = default;

    int32_t level = 0;                                     // the stat level this entry starts at
    int32_t requirementUnitLevel = 0;                      // ship level needed to buy it
    std::unique_ptr<IInventoryEntryInfo> acquireCostInfo;  // its price; none: free

    virtual float GetDisplayValue() const { return 0; }
    virtual float GetDisplayPercentageAgainstStatMax() const { return 0; }
    // The ship's unit level is below `requirementUnitLevel`.
    bool IsLocked(const std::string& unitId) const;

    static void Reflect(engine::Reflector<UnitStatInfo>& r);
};

// A stat entry of any of the three kinds, as the save records refer to it.
class UnitStatLevelInfo : public UnitStatInfo {
public:
    static void Reflect(engine::Reflector<UnitStatLevelInfo>& r);
};

class UnitStatMovementLevelInfo : public UnitStatLevelInfo {
public:
    UnitStatMovementValues movementValues;
    float GetDisplayValue() const override { return movementValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return movementValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatMovementLevelInfo>& r);
};

class UnitStatHealthLevelInfo : public UnitStatLevelInfo {
public:
    UnitStatHealthValues healthValues;
    float GetDisplayValue() const override { return healthValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return healthValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatHealthLevelInfo>& r);
};

class UnitStatAttackLevelInfo : public UnitStatLevelInfo {
public:
    std::unique_ptr<UnitStatAttackValues> attackValues;
    float GetDisplayValue() const override {
        return attackValues ? attackValues->GetDisplayValue() : 0;
    }
    float GetDisplayPercentageAgainstStatMax() const override {
        return attackValues ? attackValues->GetDisplayPercentageAgainstStatMax() : 0;
    }
    static void Reflect(engine::Reflector<UnitStatAttackLevelInfo>& r);
};

// Entries in ascending `level`; a level without its own entry takes the nearest lower one.
template <class T>
class UnitStatLevelCollectionInfo {
public:
    const std::vector<T>& levelInfos() const { return _levelInfos; }

    // The `level` of the last entry (0 for an empty table).
    int GetMaxLevel() const { return _levelInfos.empty() ? 0 : _levelInfos.back().level; }

    // The last entry whose level is <= `level`. Below the first entry: the second entry (tables
    // have two entries or more; a one-entry table answers its only entry, an empty one nothing).
    const T* GetInfoClosestToLevel(int level) const {
        for (size_t i = _levelInfos.size(); i-- > 0;)
            if (_levelInfos[i].level <= level) return &_levelInfos[i];
        if (_levelInfos.empty()) return nullptr;
        return &_levelInfos[_levelInfos.size() > 1 ? 1 : 0];
    }

    // The first entry that needs a ship level above `unitLevel`, or nothing.
    const T* GetFirstLockedInfoForStatLevel(int unitLevel) const {
        for (const T& info : _levelInfos)
            if (info.requirementUnitLevel > unitLevel) return &info;
        return nullptr;
    }

    static void Reflect(engine::Reflector<UnitStatLevelCollectionInfo<T>>& r) {
        r.Name("UnitStatLevelCollectionInfo")
            .Field("_levelInfos", &UnitStatLevelCollectionInfo<T>::_levelInfos);
    }

    std::vector<T> _levelInfos;
};

using UnitStatMovementLevelCollectionInfo = UnitStatLevelCollectionInfo<UnitStatMovementLevelInfo>;
using UnitStatHealthLevelCollectionInfo = UnitStatLevelCollectionInfo<UnitStatHealthLevelInfo>;
using UnitStatAttackLevelCollectionInfo = UnitStatLevelCollectionInfo<UnitStatAttackLevelInfo>;

}  // namespace varnholt
