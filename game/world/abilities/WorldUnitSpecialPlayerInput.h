// The player's special button: while this object is on (the special is under player control),
// each press of "PlayerSpecial" raises `activateEvent`, which the template binds to the
// special's activation.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

class WorldUnitSpecialPlayerInput : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitSpecialPlayerInput>& r);

    static constexpr const char* kButtonName = "PlayerSpecial";

    engine::Event<> activateEvent;

protected:
    void Update() override;
};

}  // namespace varnholt
