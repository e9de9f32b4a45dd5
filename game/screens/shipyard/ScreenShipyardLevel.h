// The ship's name, its level and the button to the next level, shown on both panels. The
// button reads what the next level asks for; a press reports the next level's status.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/defs/UnitEnums.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class UnitUserInfo;

class ScreenShipyardLevel : public engine::Component {
public:
    engine::Event<eUnitUserLevelAvailabilityStatus> levelUpButtonPressedEvent;

    void SetUp(const UnitUserInfo& unitInfo);
    void LevelUpButtonPressedHandler() {
        levelUpButtonPressedEvent.Invoke(_levelAvailabilityStatus);
    }

    engine::ui::Text* unitNameText() const { return _unitNameText.get(); }
    engine::ui::Text* unitTitleText() const { return _unitTitleText.get(); }
    engine::ui::Text* unitLevelText() const { return _unitLevelText.get(); }
    ButtonGenericImageAndText* levelUpButton() const { return _levelUpButton.get(); }
    eUnitUserLevelAvailabilityStatus levelAvailabilityStatus() const {
        return _levelAvailabilityStatus;
    }

    static void Reflect(engine::Reflector<ScreenShipyardLevel>& r);

private:
    engine::Ref<engine::ui::Text> _unitNameText;
    engine::Ref<engine::ui::Text> _unitTitleText;
    engine::Ref<engine::ui::Text> _unitLevelText;
    engine::Ref<ButtonGenericImageAndText> _levelUpButton;
    eUnitUserLevelAvailabilityStatus _levelAvailabilityStatus =
        eUnitUserLevelAvailabilityStatus::None;
};

}  // namespace varnholt
