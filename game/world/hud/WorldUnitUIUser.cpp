/*
 * Adds a name label to the base display. The label is optional: without one, SetUsername does
 * nothing and the name is not kept.
 */
#include "game/world/hud/WorldUnitUIUser.h"

#include "engine/assets/reflection.h"
#include "engine/ui/text.h"

namespace varnholt {

void WorldUnitUIUser::SetUsername(const std::string& username) {
    if (engine::ui::Text* text = _usernameText.get()) text->SetText(username);
}

void WorldUnitUIUser::Reflect(engine::Reflector<WorldUnitUIUser>& r) {
    r.Name("WorldUnitUIUser")
        .Base<WorldUnitUI>()
        .Field("usernameText", &WorldUnitUIUser::_usernameText)
        .Operation("SetUsername", &WorldUnitUIUser::SetUsername);
}

}  // namespace varnholt
