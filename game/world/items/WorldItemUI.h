// The objective marker an item may carry (an item that an objective asks for); authored
// callbacks hide it at set-up and show it when the objective wants the item found.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/life.h"

namespace varnholt {

class WorldItemUI : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldItemUI>& r);

    engine::GameObject* questMarkerTrans() const { return _questMarkerTrans.get(); }

    void SetUp() { ShowQuestMarker(false); }
    void ShowQuestMarker(bool value) {
        if (engine::GameObject* marker = _questMarkerTrans.get()) marker->SetActive(value);
    }

private:
    engine::Ref<engine::GameObject> _questMarkerTrans;
};

}  // namespace varnholt
