/*
 * Polls the virtual button in each update and passes a press on as an event; it checks no charge
 * itself, leaving that to whatever is bound.
 */
#include "game/world/abilities/WorldUnitSpecialPlayerInput.h"

#include "engine/assets/reflection.h"
#include "engine/input/virtual_input.h"

namespace varnholt {

void WorldUnitSpecialPlayerInput::Reflect(engine::Reflector<WorldUnitSpecialPlayerInput>& r) {
    r.Name("WorldUnitSpecialPlayerInput")
        .Event("activateEvent", &WorldUnitSpecialPlayerInput::activateEvent);
}

void WorldUnitSpecialPlayerInput::Update() {
    if (engine::VirtualInput::GetButtonDown(kButtonName)) activateEvent.Invoke();
}

}  // namespace varnholt
