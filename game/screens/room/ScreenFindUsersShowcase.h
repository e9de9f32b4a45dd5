// Opens the room for the next battle: the room as a player meets it, for pictures
// (`--scene FindUsersShowcase --screenshot ...`).
#pragma once

#include "engine/assets/fwd.h"
#include "game/screens/ScreenShowcase.h"

namespace varnholt {

class ScreenFindUsersShowcase : public ScreenShowcase {
public:
    static void Reflect(engine::Reflector<ScreenFindUsersShowcase>& r);

protected:
    void Open(ScreenController& screens) override;
};

}  // namespace varnholt
