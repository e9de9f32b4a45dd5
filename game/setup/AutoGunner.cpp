#include "game/setup/AutoGunner.h"

#include <limits>

#include "engine/core/game_object.h"
#include "game/world/abilities/WorldUnitAttackTriggerBoost.h"
#include "game/world/abilities/WorldUnitSpecial.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/units/WorldUnitUser.h"
#include "game/world/weapons/WorldUnitAttackTriggerProjectile.h"
#include "game/world/weapons/WorldUnitWeapon.h"
#include "game/world/weapons/WorldUnitWeaponReloader.h"

namespace varnholt {

using engine::Vector3;

namespace {
// Within this the guns are worth firing; the helm circles at about the middle of the band.
constexpr float kGunRange = 27;
constexpr float kCircleInner = 11, kCircleOuter = 20;
// A ring reaches about its radius; a boost is worth it when the enemy is near and ahead.
constexpr float kRingReach = 8;
constexpr float kBoostReach = 18;
constexpr float kBoostAhead = 0.85f;
// A drag is held long enough for the guns to swing round before letting go.
constexpr int kDragFrames = 16;

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}
}  // namespace

void AutoGunner::Follow(WorldUnitUser* player) {
    if (_player.get() == player) return;
    _player = player;
    _reloads = {};
    _charges = {};
    _projectileSpeed = 0;
    _charge = 1;
    if (!player) return;
    if (engine::GameObject* weapon = player->weapon()) {
        if (auto* cannon = weapon->GetComponentInChildren<WorldUnitAttackTriggerProjectile>(true))
            _projectileSpeed = cannon->projectileSpeed();
        if (auto* reloader = weapon->GetComponent<WorldUnitWeaponReloader>())
            _reloads = {reloader->rechargeChangedEvent, [this](bool recharged) {
                            if (!recharged) ++_shots;
                        }};
    }
    _charge = player->specialCharge();
    _charges = {player->specialChargeChangedEvent, [this](float charge) {
                    if (charge <= 0 && _charge > 0) ++_specials;
                    _charge = charge;
                }};
}

void AutoGunner::Aim(Vector3 direction) {
    _aimHorizontal.SetValue(direction.x);
    _aimVertical.SetValue(direction.z);
}

void AutoGunner::Rest() {
    Aim(Vector3::zero());
    _fireButton.Released();
    _specialButton.Released();
    _stick = eStick::Idle;
}

Vector3 AutoGunner::Fight(WorldUnitUser* player, const std::vector<WorldUnitNpc*>& enemies) {
    if (!_aimHorizontal.registered()) {
        engine::VirtualInput::Register(_aimHorizontal);
        engine::VirtualInput::Register(_aimVertical);
        engine::VirtualInput::Register(_fireButton);
        engine::VirtualInput::Register(_specialButton);
    }
    Follow(player);
    _specialButton.Released();
    // The quarry: the nearest enemy, but a hurt one within gun range first, as a player
    // finishes off what is already burning.
    const WorldUnitNpc* enemy = nullptr;
    float nearest = std::numeric_limits<float>::max(), best = nearest;
    if (player)
        for (const WorldUnitNpc* npc : enemies) {
            float d = Flat(npc->position() - player->position()).magnitude();
            WorldUnitBase* base = npc->Base();
            WorldUnitBaseHealth* health = base ? base->health() : nullptr;
            float share = health ? health->percentage() : 1;
            float score = d <= kGunRange ? d * (0.25f + share) : d + kGunRange;
            if (score < best) {
                best = score;
                nearest = d;
                enemy = npc;
            }
        }
    if (!enemy) {
        Rest();
        return Vector3::zero();
    }
    Vector3 toEnemy = Flat(enemy->position() - player->position());
    Gun(player, *enemy, nearest);
    if (UseSpecial(player, toEnemy, nearest)) return toEnemy.normalized();
    if (nearest > kCircleOuter) return Vector3::zero();
    // Alongside: sail across the line to the enemy, edging in or out to stay in the band.
    Vector3 radial = toEnemy.normalized();
    Vector3 across(radial.z, 0, -radial.x);
    float edge = nearest < kCircleInner ? -0.6f : 0.25f;
    return (across + radial * edge).normalized();
}

void AutoGunner::Gun(WorldUnitUser* player, const WorldUnitNpc& enemy, float distance) {
    switch (_stick) {
        case eStick::Tapped:
            _fireButton.Released();
            _stick = eStick::Idle;
            return;
        case eStick::Dragging: {
            // Lead the enemy by the shot's time of flight, as a player leads a moving ship.
            Vector3 from = player->position();
            float flight = _projectileSpeed > 0 ? distance / _projectileSpeed : 0;
            Vector3 lead = Flat(enemy.position() + enemy.velocity() * flight - from);
            if (++_dragFrames < kDragFrames) {
                Aim(lead.normalized());
                return;
            }
            // Letting go: the stick springs back to the centre as the finger leaves it.
            Aim(Vector3::zero());
            _fireButton.Released();
            _stick = eStick::Idle;
            return;
        }
        case eStick::Idle: break;
    }
    engine::GameObject* weaponObject = player->weapon();
    auto* reloader = weaponObject ? weaponObject->GetComponent<WorldUnitWeaponReloader>() : nullptr;
    if (distance > kGunRange || (reloader && reloader->IsRecharging())) return;
    _fireButton.Pressed();
    // Every other volley is aimed by hand; the rest are taps at what the guns picked.
    if (++_volleysAimed % 2 == 0) {
        _stick = eStick::Dragging;
        _dragFrames = 0;
    } else {
        _stick = eStick::Tapped;
    }
}

bool AutoGunner::UseSpecial(WorldUnitUser* player, Vector3 toEnemy, float distance) {
    engine::GameObject* specialObject = player->special();
    auto* special = specialObject ? specialObject->GetComponent<WorldUnitSpecial>() : nullptr;
    if (!special || special->specialChargeAmount() < 1) return false;
    bool boost = dynamic_cast<WorldUnitAttackTriggerBoost*>(special->attackTrigger()) != nullptr;
    if (!boost) {
        if (distance <= kRingReach) _specialButton.Pressed();
        return false;
    }
    if (distance > kBoostReach) return false;
    // A charged ram turns onto the enemy first and goes once it lies ahead.
    Vector3 bow = Flat(player->rotation() * Vector3::forward()).normalized();
    if (Vector3::Dot(bow, toEnemy.normalized()) >= kBoostAhead) _specialButton.Pressed();
    return true;
}

void AutoGunner::NpcKilledHandler(WorldUnitNpc* npc) {
    WorldUnitUser* player = _player.get();
    WorldUnitBase* base = npc ? npc->Base() : nullptr;
    WorldUnitBaseTarget* target = base ? base->target() : nullptr;
    WorldUnitBase* own = player ? player->Base() : nullptr;
    if (target && own && target->lastAttacker() == own->target()) ++_sunk;
}

}  // namespace varnholt
