// The values a stat level carries, and how each is shown: a display value and a bar fraction
// on the general scale of the unit table. The fraction is not clamped; a scale whose minimum
// equals its maximum shows an empty bar (0) instead of dividing by zero.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/reflection.h"

namespace varnholt {

// (value - min) / (max - min), or 0 when min == max.
float UnitStatBarFraction(double value, double min, double max);

class UnitGeneralUserStatValues {
public:
    int32_t _speedMin = 0, _speedMax = 0, _healthMin = 0, _healthMax = 0;
    float _damageMin = 0, _damageMax = 0;

    static void Reflect(engine::Reflector<UnitGeneralUserStatValues>& r) {
        r.Name("UnitGeneralUserStatValues")
            .Field("_speedMin", &UnitGeneralUserStatValues::_speedMin)
            .Field("_speedMax", &UnitGeneralUserStatValues::_speedMax)
            .Field("_healthMin", &UnitGeneralUserStatValues::_healthMin)
            .Field("_healthMax", &UnitGeneralUserStatValues::_healthMax)
            .Field("_damageMin", &UnitGeneralUserStatValues::_damageMin)
            .Field("_damageMax", &UnitGeneralUserStatValues::_damageMax);
    }
};

class UnitStatMovementValues {
public:
    int32_t speedMax = 0;  // top speed
    int32_t acceleration = 0;

    float GetDisplayValue() const { return static_cast<float>(speedMax); }
    float GetDisplayPercentageAgainstStatMax() const;

    static void Reflect(engine::Reflector<UnitStatMovementValues>& r) {
        r.Name("UnitStatMovementValues")
            .Field("speedMax", &UnitStatMovementValues::speedMax)
            .Field("acceleration", &UnitStatMovementValues::acceleration);
    }
};

class UnitStatHealthValues {
public:
    int32_t hp = 0;

    float GetDisplayValue() const { return static_cast<float>(hp); }
    float GetDisplayPercentageAgainstStatMax() const;

    static void Reflect(engine::Reflector<UnitStatHealthValues>& r) {
        r.Name("UnitStatHealthValues").Field("hp", &UnitStatHealthValues::hp);
    }
};

class UnitDamageValues {
public:
    float damage = 0;

    float GetDisplayValue() const { return damage; }
    float GetDisplayPercentageAgainstStatMax() const;

    static void Reflect(engine::Reflector<UnitDamageValues>& r) {
        r.Name("UnitDamageValues").Field("damage", &UnitDamageValues::damage);
    }
};

// The attack values of one level; the concrete kind is named by "$type".
class UnitStatAttackValues {
public:
    virtual ~UnitStatAttackValues() = default;
    virtual float GetDisplayValue() const { return 0; }
    virtual float GetDisplayPercentageAgainstStatMax() const { return 0; }

    static void Reflect(engine::Reflector<UnitStatAttackValues>& r) {
        r.Name("UnitStatAttackValues");
    }
};

class UnitStatAttackProjectileValues : public UnitStatAttackValues {
public:
    std::string worldTemplateReferenceId;  // asset key of the projectile template
    UnitDamageValues damageValues;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackProjectileValues>& r) {
        r.Name("UnitStatAttackProjectileValues")
            .Base<UnitStatAttackValues>()
            .Field("worldTemplateReferenceId",
                   &UnitStatAttackProjectileValues::worldTemplateReferenceId)
            .Field("damageValues", &UnitStatAttackProjectileValues::damageValues);
    }
};

class UnitStatAttackCollisionValues : public UnitStatAttackValues {
public:
    UnitDamageValues damageValues;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackCollisionValues>& r) {
        r.Name("UnitStatAttackCollisionValues")
            .Base<UnitStatAttackValues>()
            .Field("damageValues", &UnitStatAttackCollisionValues::damageValues);
    }
};

class UnitStatAttackAreaValues : public UnitStatAttackValues {
public:
    UnitDamageValues damageValues;

    float GetDisplayValue() const override { return damageValues.GetDisplayValue(); }
    float GetDisplayPercentageAgainstStatMax() const override {
        return damageValues.GetDisplayPercentageAgainstStatMax();
    }
    static void Reflect(engine::Reflector<UnitStatAttackAreaValues>& r) {
        r.Name("UnitStatAttackAreaValues")
            .Base<UnitStatAttackValues>()
            .Field("damageValues", &UnitStatAttackAreaValues::damageValues);
    }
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
    static void Reflect(engine::Reflector<UnitStatAttackAreaExpandValues>& r) {
        r.Name("UnitStatAttackAreaExpandValues")
            .Base<UnitStatAttackValues>()
            .Field("worldTemplateReferenceId",
                   &UnitStatAttackAreaExpandValues::worldTemplateReferenceId)
            .Field("damageValues", &UnitStatAttackAreaExpandValues::damageValues)
            .Field("radius", &UnitStatAttackAreaExpandValues::radius)
            .Field("separationForce", &UnitStatAttackAreaExpandValues::separationForce);
    }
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
    static void Reflect(engine::Reflector<UnitStatAttackBoostValues>& r) {
        r.Name("UnitStatAttackBoostValues")
            .Base<UnitStatAttackValues>()
            .Field("worldTemplateReferenceId", &UnitStatAttackBoostValues::worldTemplateReferenceId)
            .Field("damageValues", &UnitStatAttackBoostValues::damageValues)
            .Field("massMultiplier", &UnitStatAttackBoostValues::massMultiplier)
            .Field("maxSpeedMultiplier", &UnitStatAttackBoostValues::maxSpeedMultiplier)
            .Field("maxRotationSpeedMultiplier",
                   &UnitStatAttackBoostValues::maxRotationSpeedMultiplier)
            .Field("duration", &UnitStatAttackBoostValues::duration);
    }
};

}  // namespace varnholt
