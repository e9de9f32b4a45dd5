/*
 * Places stat values on the bar scale and registers the value types by name. Each fraction takes
 * its minimum and maximum from one shared set in the unit table, so bars of different ships can be
 * compared. Attack kinds with damage pass their display calls to the damage value, which uses the
 * same path.
 */
#include "game/defs/UnitStatValues.h"

#include "engine/assets/reflection.h"
#include "game/defs/UnitDefs.h"

namespace varnholt {

// On a scale from 20 to 60, a value of 30 gives 0.25. Values outside the scale pass through: 80
// gives 1.5 and 10 gives -0.25.
float UnitStatBarFraction(double value, double min, double max) {
    // Exact comparison is enough, since equal integer or float limits stay equal when converted to
    // double.
    if (max == min) return 0;
    // The parameters are doubles, so integer stats are divided without losing the fraction.
    return static_cast<float>((value - min) / (max - min));
}

// Top speed alone fills the bar; acceleration has no part in it.
float UnitStatMovementValues::GetDisplayPercentageAgainstStatMax() const {
    const auto& s = UnitDefs::user().stats();
    return UnitStatBarFraction(speedMax, s._speedMin, s._speedMax);
}

// With health limits of 100 and 500, a ship with 200 hp fills a quarter of the bar.
float UnitStatHealthValues::GetDisplayPercentageAgainstStatMax() const {
    const auto& s = UnitDefs::user().stats();
    return UnitStatBarFraction(hp, s._healthMin, s._healthMax);
}

// Changing this changes the bar of all five attack kinds, since they forward to it.
float UnitDamageValues::GetDisplayPercentageAgainstStatMax() const {
    const auto& s = UnitDefs::user().stats();
    return UnitStatBarFraction(damage, s._damageMin, s._damageMax);
}

// These limits set the scale, so changing one shifts the bars of all ships for that stat.
void UnitGeneralUserStatValues::Reflect(engine::Reflector<UnitGeneralUserStatValues>& r) {
    r.Name("UnitGeneralUserStatValues")
        .Field("_speedMin", &UnitGeneralUserStatValues::_speedMin)
        .Field("_speedMax", &UnitGeneralUserStatValues::_speedMax)
        .Field("_healthMin", &UnitGeneralUserStatValues::_healthMin)
        .Field("_healthMax", &UnitGeneralUserStatValues::_healthMax)
        .Field("_damageMin", &UnitGeneralUserStatValues::_damageMin)
        .Field("_damageMax", &UnitGeneralUserStatValues::_damageMax);
}

void UnitStatMovementValues::Reflect(engine::Reflector<UnitStatMovementValues>& r) {
    r.Name("UnitStatMovementValues")
        .Field("speedMax", &UnitStatMovementValues::speedMax)
        .Field("acceleration", &UnitStatMovementValues::acceleration);
}

void UnitStatHealthValues::Reflect(engine::Reflector<UnitStatHealthValues>& r) {
    r.Name("UnitStatHealthValues").Field("hp", &UnitStatHealthValues::hp);
}

void UnitDamageValues::Reflect(engine::Reflector<UnitDamageValues>& r) {
    r.Name("UnitDamageValues").Field("damage", &UnitDamageValues::damage);
}

// The base has no fields to list; it is registered so that the concrete kinds can name it as their
// base.
void UnitStatAttackValues::Reflect(engine::Reflector<UnitStatAttackValues>& r) {
    r.Name("UnitStatAttackValues");
}

void UnitStatAttackProjectileValues::Reflect(engine::Reflector<UnitStatAttackProjectileValues>& r) {
    r.Name("UnitStatAttackProjectileValues")
        .Base<UnitStatAttackValues>()
        .Field("worldTemplateReferenceId",
               &UnitStatAttackProjectileValues::worldTemplateReferenceId)
        .Field("damageValues", &UnitStatAttackProjectileValues::damageValues);
}

// Has the same fields as the area kind below, so the registered type name is what tells the two
// apart.
void UnitStatAttackCollisionValues::Reflect(engine::Reflector<UnitStatAttackCollisionValues>& r) {
    r.Name("UnitStatAttackCollisionValues")
        .Base<UnitStatAttackValues>()
        .Field("damageValues", &UnitStatAttackCollisionValues::damageValues);
}

void UnitStatAttackAreaValues::Reflect(engine::Reflector<UnitStatAttackAreaValues>& r) {
    r.Name("UnitStatAttackAreaValues")
        .Base<UnitStatAttackValues>()
        .Field("damageValues", &UnitStatAttackAreaValues::damageValues);
}

// Radius and separation force are carried as data but do not affect the displayed value or the
// bar.
void UnitStatAttackAreaExpandValues::Reflect(engine::Reflector<UnitStatAttackAreaExpandValues>& r) {
    r.Name("UnitStatAttackAreaExpandValues")
        .Base<UnitStatAttackValues>()
        .Field("worldTemplateReferenceId",
               &UnitStatAttackAreaExpandValues::worldTemplateReferenceId)
        .Field("damageValues", &UnitStatAttackAreaExpandValues::damageValues)
        .Field("radius", &UnitStatAttackAreaExpandValues::radius)
        .Field("separationForce", &UnitStatAttackAreaExpandValues::separationForce);
}

// The multipliers start at 0, not at a neutral 1, until data sets them.
void UnitStatAttackBoostValues::Reflect(engine::Reflector<UnitStatAttackBoostValues>& r) {
    r.Name("UnitStatAttackBoostValues")
        .Base<UnitStatAttackValues>()
        .Field("worldTemplateReferenceId", &UnitStatAttackBoostValues::worldTemplateReferenceId)
        .Field("damageValues", &UnitStatAttackBoostValues::damageValues)
        .Field("massMultiplier", &UnitStatAttackBoostValues::massMultiplier)
        .Field("maxSpeedMultiplier", &UnitStatAttackBoostValues::maxSpeedMultiplier)
        .Field("maxRotationSpeedMultiplier", &UnitStatAttackBoostValues::maxRotationSpeedMultiplier)
        .Field("duration", &UnitStatAttackBoostValues::duration);
}

}  // namespace varnholt
