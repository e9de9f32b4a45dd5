// One stat row (Movement, Health or Attack, as authored): its value, a bar against the general
// stat scale with a marker where the ship's level stops the stat, and the button to the next
// stat level. A press reports the row's stat and the next level's status.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/defs/UnitEnums.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/FillBarUI.h"

namespace varnholt {

class UnitUserInfo;

class ScreenShipyardStatCell : public engine::Component {
public:
    engine::Event<eUnitPlayerStatType, eUnitStatUserAvailabilityStatus> levelUpButtonPressedEvent;

    void SetUp(const UnitUserInfo& unitInfo);
    void SetUpFillBar(const UnitUserInfo& unitInfo, int statLevel, bool showPadlock);
    void LevelUpButtonPressedHandler() {
        levelUpButtonPressedEvent.Invoke(_statType, _levelAvailabilityStatus);
    }

    eUnitPlayerStatType statType() const { return _statType; }
    eUnitStatUserAvailabilityStatus levelAvailabilityStatus() const {
        return _levelAvailabilityStatus;
    }
    engine::ui::Text* titleText() const { return _titleText.get(); }
    engine::ui::Text* valueText() const { return _valueText.get(); }
    engine::ui::RectTransform* fillBarHolder() const { return _fillBarHolder.get(); }
    FillBarUI* fillBar() const { return _fillBar.get(); }
    engine::ui::RectTransform* levelLockTrans() const { return _levelLockTrans.get(); }
    engine::ui::Text* levelLockText() const { return _levelLockText.get(); }
    ButtonGenericImageAndText* levelUpButton() const { return _levelUpButton.get(); }

    static void Reflect(engine::Reflector<ScreenShipyardStatCell>& r);

private:
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<engine::ui::RectTransform> _fillBarHolder;
    engine::Ref<FillBarUI> _fillBar;
    engine::Ref<engine::ui::RectTransform> _levelLockTrans;
    engine::Ref<engine::ui::Text> _levelLockText;
    engine::Ref<ButtonGenericImageAndText> _levelUpButton;
    eUnitPlayerStatType _statType = eUnitPlayerStatType::None;
    eUnitStatUserAvailabilityStatus _levelAvailabilityStatus =
        eUnitStatUserAvailabilityStatus::None;
};

}  // namespace varnholt
