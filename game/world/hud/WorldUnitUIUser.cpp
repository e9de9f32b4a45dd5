#include "game/world/hud/WorldUnitUIUser.h"

#include "engine/ui/text.h"

namespace varnholt {

void WorldUnitUIUser::SetUsername(const std::string& username) {
    if (engine::ui::Text* text = _nameText.get()) text->SetText(username);
}

void WorldUnitUIUser::Reflect(engine::Reflector<WorldUnitUIUser>& r) {
    r.Name("WorldUnitUIUser").Field("nameText", &WorldUnitUIUser::_nameText);
}

}  // namespace varnholt
