// The floating display over a captain's ship: the health bar and the captain's name.
#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "game/world/hud/WorldUnitUI.h"

namespace varnholt {

class WorldUnitUIUser : public WorldUnitUI {
public:
    static void Reflect(engine::Reflector<WorldUnitUIUser>& r);

    engine::ui::Text* usernameText() const { return _usernameText.get(); }
    void SetUsername(const std::string& username);

private:
    engine::Ref<engine::ui::Text> _usernameText;
};

}  // namespace varnholt
