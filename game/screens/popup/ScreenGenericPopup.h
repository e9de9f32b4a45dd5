// A message box over the current screen: a title, a description and any number of action
// buttons, all from the general text table. It reports the pressed button's index (-1 for the
// close button) to the caller's callback and closes itself. The authored screen holds one
// action button, made from the action button template; each further action gets a new
// instance of that template beside it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"
#include "game/screens/ScreenBase.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class ScreenGenericPopupInitialiseData : public IScreenInitialiseData {
public:
    std::function<void(int)> callback;
    eTextGeneral textGeneralType = eTextGeneral::None;
    std::string titleId;
    std::string descriptionId;
    std::vector<std::string> buttonTitleIds;
};

class ScreenGenericPopup : public ScreenBase {
public:
    static constexpr int kCloseButtonIndex = -1;
    // Gap between two action buttons, in canvas units.
    static constexpr float kActionButtonSpacing = 40;

    // A notice with one button and no callback over the current screen, which is cached
    // meanwhile and comes back when the notice closes.
    static void QueueNotice(eTextGeneral textGeneralType, const std::string& titleId,
                            const std::string& descriptionId, const std::string& buttonId);

    eScreenType screenType() const override { return eScreenType::GenericPopup; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;

    void UICloseButtonPressedHandler();
    void UIActionButtonPressedHandler(ButtonGenericImageAndText* button);

    engine::ui::Text* titleText() const { return _titleText.get(); }
    engine::ui::Text* descriptionText() const { return _descriptionText.get(); }
    ButtonGenericImage* closeButton() const { return _closeButton.get(); }
    const std::vector<engine::Ref<ButtonGenericImageAndText>>& actionButtons() const {
        return _actionButtons;
    }

    static void Reflect(engine::Reflector<ScreenGenericPopup>& r);

protected:
    void ActivatePre() override;
    engine::Task<void> Load() override;

private:
    ButtonGenericImageAndText* AddActionButton();
    void LayOutActionButtons();
    void Close(int index);

    std::shared_ptr<ScreenGenericPopupInitialiseData> _initialiseData;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<ButtonGenericImage> _closeButton;
    engine::Ref<ButtonGenericImageAndText> _actionButtonTemplate;
    engine::AssetReference _actionButtonReference;
    std::vector<engine::Ref<ButtonGenericImageAndText>> _actionButtons;
    bool _isClosing = false;
};

}  // namespace varnholt
