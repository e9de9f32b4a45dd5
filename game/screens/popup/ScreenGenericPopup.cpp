/*
 * Shows a message box described by an initialise-data object and reports a single answer. SetUp
 * keeps the data and must run before Load, which fills the texts, makes one button per title id
 * and lays out the row. A press on an action button is turned into its position in _actionButtons,
 * a press on the close button into -1, and both end in Close, which queues the deactivation and
 * runs the callback. The order of _actionButtons must therefore match buttonTitleIds.
 */
#include "game/screens/popup/ScreenGenericPopup.h"

#include <algorithm>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"

namespace varnholt {

namespace {
void SetText(engine::ui::Text* text, eTextGeneral group, const std::string& id) {
    if (!text) return;
    if (auto value = TextDefs::GetText(eTextType::General, group, id)) text->SetText(*value);
}
}  // namespace

void ScreenGenericPopup::QueueNotice(eTextGeneral textGeneralType, const std::string& titleId,
                                     const std::string& descriptionId,
                                     const std::string& buttonId) {
    ScreenController* screens = App::screen();
    // With no ScreenController the notice is dropped without any report to the caller.
    if (!screens) return;
    auto data = std::make_shared<ScreenGenericPopupInitialiseData>();
    data->textGeneralType = textGeneralType;
    data->titleId = titleId;
    data->descriptionId = descriptionId;
    data->buttonTitleIds = {buttonId};
    screens->QueueActivation(eScreenType::GenericPopup, std::nullopt, data, nullptr,
                             std::make_shared<ScreenTransitionEffectTrigger>(),
                             eScreenActivationTransitionType::CacheCurrent);
}

void ScreenGenericPopup::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    _initialiseData = std::dynamic_pointer_cast<ScreenGenericPopupInitialiseData>(initialiseData);
    // Null data or data of another type makes the cast null. The default object keeps the
    // dereference in Load valid and gives a popup with empty ids, no action buttons and no
    // callback.
    if (!_initialiseData) _initialiseData = std::make_shared<ScreenGenericPopupInitialiseData>();
}

void ScreenGenericPopup::ActivatePre() {
    if (ScreenBaseUI* screenUI = ui())
        screenUI->CreateBackgroundColorOverlay(engine::Color::black(),
                                               ScreenBaseUI::_kBackgroundFadeAlpha);
}

engine::Task<void> ScreenGenericPopup::Load() {
    const ScreenGenericPopupInitialiseData& data = *_initialiseData;
    SetText(_titleText.get(), data.textGeneralType, data.titleId);
    SetText(_descriptionText.get(), data.textGeneralType, data.descriptionId);
    // Rebuilt from the template on, with copies appended in id order: three ids give the template,
    // then two copies, at indices 0, 1 and 2.
    _actionButtons.clear();
    if (_actionButtonTemplate) _actionButtons.push_back(_actionButtonTemplate);
    for (size_t i = 0; i < data.buttonTitleIds.size(); ++i) {
        ButtonGenericImageAndText* button =
            i == 0 ? _actionButtonTemplate.get() : AddActionButton();
        // Stops at the first button that can't be had. Skipping it instead would put later buttons
        // at lower indices than their titles, and the callback would report the wrong choice.
        if (!button) break;
        SetText(button->textElement(), data.textGeneralType, data.buttonTitleIds[i]);
    }
    if (_actionButtonTemplate) {
        // With no ids the template is hidden and also taken off the list, so nothing is laid out
        // or subscribed below.
        _actionButtonTemplate->gameObject()->SetActive(!data.buttonTitleIds.empty());
        if (data.buttonTitleIds.empty()) _actionButtons.clear();
    }
    LayOutActionButtons();
    // The handler captures the button and not its index; the index is looked up when the press
    // comes.
    for (const auto& button : _actionButtons) {
        ButtonGenericImageAndText* pressed = button.get();
        pressed->onClick().Subscribe(this,
                                     [this, pressed] { UIActionButtonPressedHandler(pressed); });
    }
    co_return;
}

// Runs only for the second id onwards, after Load has found the template non-null, so the
// template's parent can be read without a check. A failure is logged and returns null with the
// list unchanged.
ButtonGenericImageAndText* ScreenGenericPopup::AddActionButton() {
    engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current();
    engine::GameObject* copy =
        catalogue ? catalogue->Instantiate(_actionButtonReference.address,
                                           _actionButtonTemplate->transform().parent())
                  : nullptr;
    auto* button = copy ? copy->GetComponent<ButtonGenericImageAndText>() : nullptr;
    if (!button) {
        DebugEx::LogError(DebugLoggerChannels::kScreen,
                          "No action button could be made from " + _actionButtonReference.address);
        return nullptr;
    }
    _actionButtons.push_back(button);
    return button;
}

void ScreenGenericPopup::LayOutActionButtons() {
    // A centred row, each button keeping the template's size and height.
    if (_actionButtons.empty()) return;
    // A non-empty list implies a template, because Load puts it in first.
    auto* first = _actionButtonTemplate->GetComponent<engine::ui::RectTransform>();
    if (!first) return;
    const float step = first->sizeDelta().x + kActionButtonSpacing;
    const float y = first->anchoredPosition().y;
    // Offsets are counted from the middle index, which centres the row on x = 0. With a width of
    // 200 the step is 240: three buttons have middle 1 and land at -240, 0 and 240, two have
    // middle 0.5 and land at -120 and 120.
    const float middle = (static_cast<float>(_actionButtons.size()) - 1) / 2;
    for (size_t i = 0; i < _actionButtons.size(); ++i)
        if (auto* rect = _actionButtons[i]->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * step, y});
}

void ScreenGenericPopup::Close(int index) {
    // The first press decides; presses while the popup fades out are ignored.
    if (_isClosing || !isInputEnabled()) return;
    // Set before the callback runs, so a callback that leads back into Close can't report a second
    // answer.
    _isClosing = true;
    if (ScreenController* screens = App::screen())
        screens->QueueDeactivation(this, std::make_shared<ScreenTransitionEffectTrigger>(),
                                   nullptr);
    // Comes last, so that any screen the callback queues is requested after this popup's own
    // deactivation.
    if (_initialiseData && _initialiseData->callback) _initialiseData->callback(index);
}

void ScreenGenericPopup::UICloseButtonPressedHandler() { Close(kCloseButtonIndex); }

void ScreenGenericPopup::UIActionButtonPressedHandler(ButtonGenericImageAndText* button) {
    auto found = std::find_if(_actionButtons.begin(), _actionButtons.end(),
                              [button](const auto& b) { return b.get() == button; });
    // A button that isn't in the list has no index to report, so its press is ignored.
    if (found == _actionButtons.end()) return;
    Close(static_cast<int>(found - _actionButtons.begin()));
}

// Mind the names: "actionButton" binds the button already on the screen, while
// "actionButtonTemplate" binds the asset reference that further copies are made from.
void ScreenGenericPopup::Reflect(engine::Reflector<ScreenGenericPopup>& r) {
    r.Name("ScreenGenericPopup")
        .Field("titleText", &ScreenGenericPopup::_titleText)
        .Field("descriptionText", &ScreenGenericPopup::_descriptionText)
        .Field("closeButton", &ScreenGenericPopup::_closeButton)
        .Field("actionButton", &ScreenGenericPopup::_actionButtonTemplate)
        .Field("actionButtonTemplate", &ScreenGenericPopup::_actionButtonReference)
        .Operation("UICloseButtonPressedHandler", &ScreenGenericPopup::UICloseButtonPressedHandler);
}

}  // namespace varnholt
