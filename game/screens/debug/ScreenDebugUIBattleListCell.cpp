/*
 * One row of a battle list: it forwards its toggle's changes with itself as the sender, so the
 * list can tell which battle was pressed. The list sets the toggle back through SetToggle, which
 * does not notify and so causes no loop.
 */
#include "game/screens/debug/ScreenDebugUIBattleListCell.h"

#include "engine/assets/reflection.h"
#include "engine/ui/rect_transform.h"

namespace varnholt {

void ScreenDebugUIBattleListCell::Awake() {
    if (engine::ui::Toggle* toggle = _toggle.get())
        toggle->valueChangedEvent.Subscribe(
            this, [this](bool isOn) { toggleChangedEvent.Invoke(this, isOn); });
}

void ScreenDebugUIBattleListCell::SetUp(const std::string& battleId, bool isSelected) {
    _battleId = battleId;
    if (_text) _text->SetText("<color=#FFCB40>" + battleId + "</color> - " + battleId);
    SetToggle(isSelected);
}

void ScreenDebugUIBattleListCell::SetToggle(bool isOn) {
    if (_toggle) _toggle->SetIsOnWithoutNotify(isOn);
}

// The list multiplies this by its battle count to size the scroll content; without a RectTransform
// it is 0.
float ScreenDebugUIBattleListCell::height() const {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    return rect ? rect->sizeDelta().y : 0;
}

void ScreenDebugUIBattleListCell::Reflect(engine::Reflector<ScreenDebugUIBattleListCell>& r) {
    r.Name("ScreenDebugUIBattleListCell")
        .Field("text", &ScreenDebugUIBattleListCell::_text)
        .Field("toggle", &ScreenDebugUIBattleListCell::_toggle);
}

}  // namespace varnholt
