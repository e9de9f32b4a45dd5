// A ship's weapon: firing restarts its own timeline, whose markers fire its cannons and pause
// or resume its aimers, so a broadside can be a timed sequence of shots. With a reloader it
// fires only when reloaded; an active weapon tries on every physics step, so it fires again
// the moment it has reloaded.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/timeline/timeline_player.h"
#include "game/defs/UserInfo.h"

namespace varnholt {

class WorldUnitControl;
class WorldUnitWeaponAimer;
class WorldUnitWeaponReloader;

class WorldUnitWeapon : public engine::Component, public engine::TimelineReceiver {
public:
    static void Reflect(engine::Reflector<WorldUnitWeapon>& r);

    bool isActive() const { return _isActive; }
    WorldUnitControl* control() const { return _control.get(); }
    engine::TimelinePlayer* director() const { return _director.get(); }
    WorldUnitWeaponReloader* reloader() const { return _reloader.get(); }
    const std::vector<engine::Ref<WorldUnitWeaponAimer>>& aimers() const { return _aimers; }

    // Every attack setter of the weapon takes `level`, then the control stores the type, which
    // it switches to when the weapon starts.
    void SetUp(eWorldUnitControlType controlType, int level);
    void SetAttackValuesBasedOnLevel(int level);
    virtual void SetActive();
    virtual void SetInactive();
    void TryTrigger();
    void SetPauseAllAimingOnTrigger(bool value) { _pauseAimOnTrigger = value; }
    void PauseAllAiming();

    void OnNotify(engine::TimelinePlayer& origin, const engine::TimelineMarker& marker,
                  const engine::TimelineTrack* track) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool _pauseAimOnTrigger = false;
    bool _isActive = false;
    engine::Ref<WorldUnitControl> _control;
    engine::Ref<engine::TimelinePlayer> _director;
    engine::Ref<WorldUnitWeaponReloader> _reloader;
    std::vector<engine::Ref<WorldUnitWeaponAimer>> _aimers;
};

}  // namespace varnholt
