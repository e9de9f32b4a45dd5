// The values a stat level carries, and how each is shown: a display value and a bar fraction
// on the general scale of the unit table. The fraction is not clamped; a scale whose minimum
// equals its maximum shows an empty bar (0) instead of dividing by zero.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"

namespace varnholt {

// (value - min) / (max - min), or 0 when min == max.
float UnitStatBarFraction(double value, double min, double max);

class UnitGeneralUserStatValues {
public:
    int32_t _speedMin = 0, _speedMax = 0, _healthMin = 0, _healthMax = 0;
    float _damageMin = 0, _damageMax = 0;

    static void Reflect(engine::Reflector<UnitGeneralUserStatValues>& r);
};

class UnitStatMovementValues {
public:
    int32_t speedMax = 0;  // top speed
    int32_t acceleration = 0;

    float GetDisplayValue() const { return static_cast<float>(speedMax); }
    float GetDisplayPercentageAgainstStatMax() const;

    static void Reflect(engine::Reflector<UnitStatMovementValues>& r);
};

class UnitStatHealthValues {
public:
    int32_t hp = 0;

    float GetDisplayValue() const { return static_cast<float>(hp); }
    float GetDisplayPercentageAgainstStatMax() const;

    static void Reflect(engine::Reflector<UnitStatHealthValues>& r);
};

class UnitDamageValues {
public:
    float damage = 0;

    float GetDisplayValue() const { return damage; }
    float GetDisplayPercentageAgainstStatMax() const;

    static void Reflect(engine::Reflector<UnitDamageValues>& r);
};

// The attack values of one level; the concrete kind is named by "$type".
class UnitStatAttackValues {
public:
    virtual ~UnitStatAttackValues() = default;
    virtual float GetDisplayValue() const { return 0; }
    virtual float GetDisplayPercentageAgainstStatMax() const { return 0; }

    static void Reflect(engine::Reflector<UnitStatAttackValues>& r);
};

class UnitStatAttackProjectileValues : public UnitStatAttackValues {
public:
    std::string worldTemplateReferenceId;  // asset key of the projectile template
    UnitDamageValues damageValues;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackProjectileValues>& r);
};

class UnitStatAttackCollisionValues : public UnitStatAttackValues {
public:
    UnitDamageValues damageValues;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackCollisionValues>& r);
};

class UnitStatAttackAreaValues : public UnitStatAttackValues {
public:
    UnitDamageValues damageValues;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackAreaValues>& r);
};

class UnitStatAttackAreaExpandValues : public UnitStatAttackValues {
public:
    std::string worldTemplateReferenceId;
    UnitDamageValues damageValues;
    int32_t radius = 0;
    float separationForce = 0;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackAreaExpandValues>& r);
};

class UnitStatAttackBoostValues : public UnitStatAttackValues {
public:
    std::string worldTemplateReferenceId;
    UnitDamageValues damageValues;
    float massMultiplier = 0, maxSpeedMultiplier = 0, maxRotationSpeedMultiplier = 0, duration = 0;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackBoostValues>& r);
};

}  // namespace varnholt
