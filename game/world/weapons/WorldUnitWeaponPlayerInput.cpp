/*
 * Polls a virtual stick and button each frame and turns them into press, release, cancel and aim
 * events. The direction is normalised, so how far the stick is pushed does not matter. The
 * previous frame's direction is kept to tell a tap from a drag and to notice a return to the
 * centre.
 */
#include "game/world/weapons/WorldUnitWeaponPlayerInput.h"

#include "engine/assets/reflection.h"
#include "engine/input/virtual_input.h"

namespace varnholt {

using engine::Vector3;
using engine::VirtualInput;

namespace {
bool IsZero(Vector3 v) { return v.sqrMagnitude() < 1e-10f; }
}  // namespace

void WorldUnitWeaponPlayerInput::Reflect(engine::Reflector<WorldUnitWeaponPlayerInput>& r) {
    r.Name("WorldUnitWeaponPlayerInput")
        .Event("aimPressedEvent", &WorldUnitWeaponPlayerInput::aimPressedEvent)
        .Event("autoAimReleasedEvent", &WorldUnitWeaponPlayerInput::autoAimReleasedEvent)
        .Event("manualAimReleasedEvent", &WorldUnitWeaponPlayerInput::manualAimReleasedEvent)
        .Event("canceledEvent", &WorldUnitWeaponPlayerInput::canceledEvent)
        .Event("aimChangedEvent", &WorldUnitWeaponPlayerInput::aimChangedEvent);
}

void WorldUnitWeaponPlayerInput::Update() {
    // Stick right is world +x, up is world +z, as for steering.
    _aimDirection = Vector3(VirtualInput::GetAxisRaw(kAxisHorizontal), 0,
                            VirtualInput::GetAxisRaw(kAxisVertical))
                        .normalized();
    if (VirtualInput::GetButtonDown(kButton)) {
        aimPressedEvent.Invoke();
    } else if (VirtualInput::GetButtonUp(kButton)) {
        // The previous frame decides, because the stick may already read as centred on the frame
        // the button goes up.
        if (IsZero(_aimDirectionLast))
            autoAimReleasedEvent.Invoke();
        else
            manualAimReleasedEvent.Invoke();
        if (IsZero(_aimDirection)) aimChangedEvent.Invoke(Vector3::zero());
    } else if (VirtualInput::GetButton(kButton)) {
        // A held drag is sent every frame, but the return to the centre only once: on the next
        // frame the last direction is zero as well.
        if (!IsZero(_aimDirection))
            aimChangedEvent.Invoke(_aimDirection);
        else if (!IsZero(_aimDirectionLast))
            aimChangedEvent.Invoke(Vector3::zero());
    }
    _aimDirectionLast = _aimDirection;
}

void WorldUnitWeaponPlayerInput::OnDisable() {
    // Cleared even when the button is up, so no old drag survives into the next enable.
    _aimDirection = Vector3::zero();
    _aimDirectionLast = Vector3::zero();
    if (!VirtualInput::GetButton(kButton)) return;
    canceledEvent.Invoke();
    aimChangedEvent.Invoke(Vector3::zero());
}

}  // namespace varnholt
