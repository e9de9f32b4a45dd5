/*
 * Stages a reward as a timed sequence. SetUp keeps the data, Load fills in the title, portrait and
 * hidden grid entries, and ActivatePost plays the fanfare and starts DisplaySequence, which brings
 * up title, portrait and grid in turn. The grid's finished event, subscribed in Awake, then
 * reveals the continue button. Load has to come before ActivatePost, because the sequence animates
 * what Load has shrunk or hidden.
 */
#include "game/screens/reward/ScreenReward.h"

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/defs/CharacterDefs.h"
#include "game/defs/CharacterInfo.h"
#include "game/defs/TextDefs.h"
#include "game/platform/audio/AudioController.h"
#include "game/screens/QueueHubActivation.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/reward/ScreenSharedInventoryEntryGridUI.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

namespace {
// Leaves the text as it stands when no entry exists for the key.
void SetRewardText(engine::ui::Text* text, const char* subId) {
    if (!text) return;
    if (auto value = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenReward, subId))
        text->SetText(*value);
}
}  // namespace

void ScreenReward::Awake() {
    ScreenBase::Awake();
    if (!_gridDisplay)
        _gridDisplay = gameObject()->GetComponentInChildren<ScreenSharedInventoryEntryGridUI>(true);
    if (_gridDisplay)
        _gridDisplay->finishedAnimatingEvent.Subscribe(this,
                                                       [this] { GridFinishedAnimatingHandler(); });
    if (_continuebutton) {
        if (auto text =
                TextDefs::GetText(eTextType::General, eTextGeneral::ScreenReward, "ContinueButton"))
            _continuebutton->SetText(*text);
        // Stays inactive until GridFinishedAnimatingHandler, so the button can't be pressed before
        // the entries have been shown.
        _continuebutton->gameObject()->SetActive(false);
    }
}

void ScreenReward::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    // Data of another type casts to null. Load then falls back to the default title, hides the
    // portrait and creates no entries.
    _initialiseData = std::dynamic_pointer_cast<ScreenRewardInitialiseData>(initialiseData);
}

engine::Task<void> ScreenReward::Load() {
    const bool battleComplete =
        _initialiseData && _initialiseData->displayType == eScreenRewardDisplayType::BattleComplete;
    SetRewardText(_titleText.get(), battleComplete ? "TitleBattleComplete" : "TitleDefault");
    // DisplaySequence scales the title up to 1, so it has to start from zero here for the growth
    // to be seen.
    if (_titleText) _titleText->transform().SetLocalScale(engine::Vector3::zero());
    const RewardInfo* reward = _initialiseData ? _initialiseData->rewardData.rewardInfo() : nullptr;
    const CharacterInfo* character = reward && !reward->characterId.empty()
                                         ? CharacterDefs::GetCharacterInfo(reward->characterId)
                                         : nullptr;
    engine::ui::SpriteRef portrait;
    if (character)
        if (engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current())
            portrait =
                engine::ui::ResolveSprite(*catalogue, character->GetPortraitSpriteAssetName());
    if (_npcImage) {
        if (portrait) {
            _npcImage->SetSprite(portrait);
            _npcImage->SetNativeSize();
        } else {
            // DisplaySequence checks for an active object, so hiding the image here also keeps its
            // transition from running.
            _npcImage->gameObject()->SetActive(false);
            if (_contentHolder) _contentHolder->SetAnchoredPosition({0, 0});
        }
    }
    if (_gridDisplay && _initialiseData)
        _gridDisplay->CreateEntries(_initialiseData->rewardData.inventoryEntryDatas(), true);
    co_return;
}

void ScreenReward::ActivatePost() {
    if (AudioController* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::RewardFanfareSfx);
    StartRoutine(DisplaySequence());
}

engine::Task<void> ScreenReward::DisplaySequence() {
    co_await engine::Seconds(kTitleDelay);
    if (engine::ui::Text* title = _titleText.get()) {
        _titleTween = engine::Scale(title->transform(), 1.0f, kTitleScaleDuration);
        _titleTween.SetEase(engine::Ease::OutBack).SetLink(title);
    }
    if (_npcImage && _npcImage->gameObject()->activeInHierarchy() && _npcTransition)
        _npcTransition->TransitionIn();
    // Counted from the start of the title's scaling, not from its end: the title grows from 0.5 s
    // to 1.0 s and the grid starts at 1.5 s.
    co_await engine::Seconds(kGridDelay);
    // Without a grid no finished event would come and the button would stay hidden, so the handler
    // is called directly.
    if (_gridDisplay)
        _gridDisplay->AnimateDisplay();
    else
        GridFinishedAnimatingHandler();
}

void ScreenReward::GridFinishedAnimatingHandler() {
    ButtonGenericImageAndText* button = _continuebutton.get();
    if (!button) return;
    // Ends the tween of an earlier call before the scale goes back to zero, so that two tweens
    // don't drive the same scale.
    _buttonTween.Kill();
    button->gameObject()->SetActive(true);
    button->transform().SetLocalScale(engine::Vector3::zero());
    _buttonTween = engine::Scale(button->transform(), 1.0f, kButtonScaleDuration);
    _buttonTween.SetEase(engine::Ease::OutBack).SetLink(button);
}

void ScreenReward::ButtonContinuePressedHandler() {
    // The first accepted press sets the flag and nothing here clears it, so further presses can't
    // queue the hub again.
    if (_isContinuing || !isInputEnabled()) return;
    _isContinuing = true;
    QueueHubActivation();
}

void ScreenReward::Reflect(engine::Reflector<ScreenReward>& r) {
    // The strings are the names the members are exposed under and needn't match them:
    // "continueButton" stands for _continuebutton.
    r.Name("ScreenReward")
        .Field("contentHolder", &ScreenReward::_contentHolder)
        .Field("titleText", &ScreenReward::_titleText)
        .Field("npcImage", &ScreenReward::_npcImage)
        .Field("continueButton", &ScreenReward::_continuebutton)
        .Field("npcTransition", &ScreenReward::_npcTransition)
        .Field("gridDisplay", &ScreenReward::_gridDisplay)
        .Operation("ButtonContinuePressedHandler", &ScreenReward::ButtonContinuePressedHandler);
}

}  // namespace varnholt
