// Opens the room for the next battle once, over the first screen of the given type that comes
// up: the room as a player meets it, for pictures (`--scene FindUsersShowcase --screenshot ...`).
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenFindUsersShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenFindUsersShowcase>& r);

protected:
    void Update() override;

private:
    eScreenType _overScreenType = eScreenType::None;
    bool _opened = false;
};

}  // namespace varnholt
