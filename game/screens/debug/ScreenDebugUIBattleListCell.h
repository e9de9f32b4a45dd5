// One battle of a debug battle list: its id and a toggle that says whether it is selected.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace varnholt {

class ScreenDebugUIBattleListCell : public engine::Component {
public:
    // The cell and the toggle's new state, on every press.
    engine::Event<ScreenDebugUIBattleListCell*, bool> toggleChangedEvent;

    const std::string& battleId() const { return _battleId; }
    engine::ui::Toggle* toggle() const { return _toggle.get(); }
    engine::ui::Text* text() const { return _text.get(); }

    void SetUp(const std::string& battleId, bool isSelected);
    // Shows the state without raising the event.
    void SetToggle(bool isOn);
    float height() const;

    static void Reflect(engine::Reflector<ScreenDebugUIBattleListCell>& r);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Toggle> _toggle;
    std::string _battleId;
};

}  // namespace varnholt
