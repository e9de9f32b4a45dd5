// The automatic player's gunnery, as a person at the two sticks and the special button would
// fight: it fires by tapping the aiming stick (a shot at whatever the guns picked) and by
// dragging it ahead of the nearest enemy and letting go, presses the special button when the
// special is full and an enemy is close enough for it, and asks the helm to circle an enemy at
// gun range (or, with a charged boost, to run straight at it). It only reads the battle; it
// acts through the named aiming axes and buttons alone. It also keeps the fighting part of the
// run's tally: volleys fired, specials used and NPC ships it sank.
#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/input/virtual_input.h"

namespace varnholt {

class WorldUnitNpc;
class WorldUnitUser;
class WorldUnitWeapon;

class AutoGunner {
public:
    AutoGunner() = default;
    AutoGunner(const AutoGunner&) = delete;

    // Once a frame while playing; `player` may be null (sunk, waiting to respawn). Returns the
    // heading the helm should take for the fight, or zero to leave the course to the helm.
    engine::Vector3 Fight(WorldUnitUser* player, const std::vector<WorldUnitNpc*>& enemies);
    // Lets go of both sticks and the button (between battles, while sunk).
    void Rest();
    // Credits the sinking to the player's ship when its shot, ring or ram hit the NPC last.
    void NpcKilledHandler(WorldUnitNpc* npc);

    int shots() const { return _shots; }
    int specials() const { return _specials; }
    int sunk() const { return _sunk; }

private:
    enum class eStick { Idle, Tapped, Dragging };

    void Follow(WorldUnitUser* player);
    void Aim(engine::Vector3 direction);
    void Gun(WorldUnitUser* player, const WorldUnitNpc& enemy, float distance);
    bool UseSpecial(WorldUnitUser* player, engine::Vector3 toEnemy, float distance);

    engine::VirtualAxis _aimHorizontal{"AimHorizontal"};
    engine::VirtualAxis _aimVertical{"AimVertical"};
    engine::VirtualButton _fireButton{"ActionJoystick"};
    engine::VirtualButton _specialButton{"PlayerSpecial"};
    engine::Ref<WorldUnitUser> _player;
    engine::ScopedSubscription<bool> _reloads;
    engine::ScopedSubscription<float> _charges;
    eStick _stick = eStick::Idle;
    int _dragFrames = 0;
    int _volleysAimed = 0;
    float _projectileSpeed = 0;
    float _charge = 1;
    int _shots = 0, _specials = 0, _sunk = 0;
};

}  // namespace varnholt
