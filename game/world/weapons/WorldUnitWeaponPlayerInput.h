// The player's firing stick, read every frame while the weapon is under player control (this
// object is on). A tap (press and release without dragging) is an automatic shot at the
// target that targeting picked; a drag and release is a shot along the dragged direction.
// Dragging back to the centre before letting go takes the manual aim back, so the release
// is an automatic shot again. Switching the control off while the stick is held cancels.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace varnholt {

class WorldUnitWeaponPlayerInput : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitWeaponPlayerInput>& r);

    static constexpr const char* kAxisHorizontal = "AimHorizontal";
    static constexpr const char* kAxisVertical = "AimVertical";
    static constexpr const char* kButton = "ActionJoystick";

    engine::Event<> aimPressedEvent;
    engine::Event<> autoAimReleasedEvent;
    engine::Event<> manualAimReleasedEvent;
    engine::Event<> canceledEvent;
    engine::Event<engine::Vector3> aimChangedEvent;  // a world direction; zero: no manual aim

    engine::Vector3 aimDirection() const { return _aimDirection; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    engine::Vector3 _aimDirection;
    engine::Vector3 _aimDirectionLast;
};

}  // namespace varnholt
