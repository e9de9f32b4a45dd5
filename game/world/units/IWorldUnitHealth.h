// What a hit needs of a ship's hit points: how many are left, and a change of them (negative
// for damage). The hull's health component implements it; the ship's target finds it among its
// parents.
#pragma once

namespace varnholt {

class IWorldUnitHealth {
public:
    virtual ~IWorldUnitHealth() = default;
    virtual float hp() const = 0;
    virtual void ApplyHealth(float hpToApply) = 0;
};

}  // namespace varnholt
