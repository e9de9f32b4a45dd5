/*
 * Registers the marker field and both operations under the names by which authored data and
 * callbacks reach them.
 */
#include "game/world/items/WorldItemUI.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void WorldItemUI::Reflect(engine::Reflector<WorldItemUI>& r) {
    r.Name("WorldItemUI")
        .Field("questMarkerTrans", &WorldItemUI::_questMarkerTrans)
        .Operation("SetUp", &WorldItemUI::SetUp)
        .Operation("ShowQuestMarker", &WorldItemUI::ShowQuestMarker);
}

}  // namespace varnholt
