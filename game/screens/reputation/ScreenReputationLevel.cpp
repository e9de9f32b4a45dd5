// Sections: Loading, Layout, Claiming.
#include "game/screens/reputation/ScreenReputationLevel.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/defs/TextDefs.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"

namespace varnholt {

// [SECTION] Loading

engine::Task<void> ScreenReputationLevel::Load() {
    // Found now: a bar kept from the screen before takes the place of this screen's own.
    _playerInfoTopBar = gameObject()->GetComponentInChildren<PlayerInfoTopBarUI>(true);
    if (_playerInfoTopBar) _playerInfoTopBar->SetUp(PlayerInfoTopBarUI::eType::Back, true);
    if (_titleText)
        if (auto title =
                TextDefs::GetText(eTextType::General, eTextGeneral::ScreenReputationLevel, "Title"))
            _titleText->SetText(*title);
    // Segments have to exist before the layout, which measures their rects and scrolls to one of
    // them.
    CreateSegments();
    LayOutContent();
    co_return;
}

engine::Task<void> ScreenReputationLevel::Unload() {
    // From here on GetSegment finds its index out of range and returns null, so a late ClaimReward
    // would still grant the reward but refresh nothing.
    _segments.clear();
    co_return;
}

void ScreenReputationLevel::CreateSegments() {
    const std::vector<int32_t>& levels = InventoryDefs::reputationLevels();
    _segments.clear();
    // Sized up front so that each slot is filled by its level's index. A segment that can't be
    // instantiated leaves an empty slot and doesn't shift its neighbours.
    _segments.resize(levels.size());
    // The test compares i first and then decrements it, so the body sees size - 1 down to 0 and
    // the unsigned index never wraps inside it. With levels 1 to 3 the siblings are created as 3,
    // 2, 1, while _segments still reads 1, 2, 3.
    for (size_t i = levels.size(); i-- > 0;) {
        const int level = levels[i];
        auto* segment = AssetLoader::InstantiateObject<ScreenReputationLevelUIBarSegment>(
            kSegmentAddress, _content ? &_content->transform() : nullptr);
        if (!segment) continue;
        segment->transform().SetAsLastSibling();
        segment->rewardClaimEvent.Subscribe(this, [this](int l) { SegmentRewardClaimHandler(l); });
        segment->SetUp(level, GetOnboardingStep(level));
        _segments[i] = InstanceHandle<ScreenReputationLevelUIBarSegment>(segment);
    }
}

// Levels count from 1 and the list from 0, so level 3 reads entry 2. Null comes back for a level
// outside the list and for an entry that is empty or another kind of step; the segment then gets
// no forced click.
const OnboardingStepButtonInfo* ScreenReputationLevel::GetOnboardingStep(int level) const {
    if (level < 1 || level > static_cast<int>(_onboardingRewardsStepInfos.size())) return nullptr;
    return dynamic_cast<const OnboardingStepButtonInfo*>(
        _onboardingRewardsStepInfos[static_cast<size_t>(level - 1)].get());
}

// Searches the level list for the position and uses it as the segment index. The result is null
// for an unknown level, for a slot whose segment wasn't created, and while no segments are loaded.
ScreenReputationLevelUIBarSegment* ScreenReputationLevel::GetSegment(int level) const {
    const std::vector<int32_t>& levels = InventoryDefs::reputationLevels();
    auto found = std::find(levels.begin(), levels.end(), level);
    if (found == levels.end()) return nullptr;
    size_t index = static_cast<size_t>(found - levels.begin());
    return index < _segments.size() ? _segments[index].get() : nullptr;
}

// [SECTION] Layout

void ScreenReputationLevel::LayOutContent() {
    if (!_content || !_scrollRect || !_scrollRectTransform || _segments.empty()) return;
    // Children run from the top level down; the strip reads from level 1 on the left.
    float x = _contentPaddingLeft;
    // x is the left edge of the next segment. An empty slot is passed over and takes up neither
    // width nor gap.
    for (auto& segment : _segments) {
        engine::ui::RectTransform* rect = segment ? segment->rectTransform() : nullptr;
        if (!rect) continue;
        const float width = rect->rect().width;
        // Half the width is added to place the segment by its centre, which suits a centred pivot.
        // With left padding 20, spacing 10 and widths of 100, the first two segments land at 70
        // and 180.
        rect->SetAnchoredPosition({x + width * 0.5f, rect->anchoredPosition().y});
        x += width + _contentSpacing;
    }
    // Takes back the gap added after the last segment. Two segments from the example above leave x
    // at 240, so right padding 20 gives 240 - 10 + 20 = 250.
    const float contentWidth = x - _contentSpacing + _contentPaddingRight;
    _content->SetSizeDelta({contentWidth, _content->sizeDelta().y});

    const int n = static_cast<int>(_segments.size());
    // A strip that fits its viewport needs no scrolling. The test for n below 2 also protects the
    // clamp further down, whose bounds 1 and n - 1 would cross with a single segment.
    if (contentWidth <= _scrollRectTransform->rect().width || n < 2) {
        _scrollRect->horizontal = false;
        return;
    }
    _scrollRect->horizontal = true;
    SaveDataController* saveData = App::saveData();
    const int playerLevel =
        saveData && saveData->inventory() ? saveData->inventory()->reputationLevel : 1;
    // Never the first segment: the one after the player's level shows what comes next.
    const int index = std::clamp(playerLevel - 1, 1, n - 1);
    // With five segments the index is 1 at player level 1, 3 at level 4, and 4 from level 5 on. If
    // that slot is empty, the strip keeps its current position.
    if (!_segments[index] || !_segments[index]->rectTransform()) return;
    engine::Vector2 snap = engine::ui::GetSnapToPositionToBringChildIntoView(
        *_scrollRect, *_segments[index]->rectTransform());
    // Only x comes from the snap; the content keeps its own vertical position.
    _content->SetAnchoredPosition({snap.x, _content->anchoredPosition().y});
}

// [SECTION] Claiming

void ScreenReputationLevel::ClaimReward(int level) {
    ScreenReputationLevelUIBarSegment* segment = GetSegment(level);
    // The origin is handed to the top bar before the grant, so it is already set when the
    // inventory changes.
    if (segment && segment->iconSpewOriginTransform())
        PlayerInfoTopBarUI::MarkForIconSpew(segment->iconSpewOriginTransform()->position());
    // The grant doesn't depend on a segment, which matters only for the icon origin and the
    // refresh.
    InventoryDefs::ClaimReputationLevelRewards(level, eInventoryEntrySource::ScreenReputationLevel);
    // Has to follow the grant: an earlier refresh would read the claim state from before it.
    if (segment) segment->Refresh();
    if (AudioController* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::RewardSfx, eAudioSfxPlayMode::PlayOnce, 1.f);
}

void ScreenReputationLevel::SegmentRewardClaimHandler(int level) {
    // Input is checked here and not in ClaimReward, so a direct call to ClaimReward claims
    // whatever the input state.
    if (!isInputEnabled()) return;
    ClaimReward(level);
    const ReputationLevelInfo* info = InventoryDefs::GetReputationLevelInfo(level);
    if (!info || info->rewardInfo.inventoryEntryInfos.empty()) return;
    const IInventoryEntryInfo* first = info->rewardInfo.inventoryEntryInfos.front().get();
    // The first entry alone decides whether the claim leads anywhere. For any type but an unlock
    // tag the player simply stays on the ladder.
    if (!first || first->GetEntryType() != eInventoryEntryType::UnlockTag) return;
    // Ship and ship-level rewards stay here until there is a shipyard to open.
    const auto* tag = static_cast<const InventoryEntryUnlockTagInfo*>(first);
    // The entry type checked above is what makes the static cast to the tag info valid.
    const UnlockTagInfo* tagInfo = InventoryDefs::GetUnlockTagInfo(tag->tagId);
    ScreenController* screens = App::screen();
    if (!screens) return;
    // A building tag leads to the hub in place of the active screens. Other tags, including one
    // whose info isn't found, get the confirmation popup over this screen.
    if (tagInfo && tagInfo->type == eUnlockTagType::Building)
        screens->QueueActivation(eScreenType::Hub, std::nullopt, nullptr,
                                 std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                                 std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                                 eScreenActivationTransitionType::DeactivateAll);
    else
        QueueUnlockPopup();
}

// Uses App::screen() without a check, because SegmentRewardClaimHandler has already returned if it
// is null. The data carries no callback, so the popup's buttons do nothing but close it.
void ScreenReputationLevel::QueueUnlockPopup() {
    auto data = std::make_shared<ScreenGenericPopupInitialiseData>();
    data->textGeneralType = eTextGeneral::ScreenReputationLevel;
    data->titleId = "GenericPopupUnlockConfirmationUnlockTagTitle";
    data->descriptionId = "GenericPopupUnlockConfirmationUnlockTagDescription";
    data->buttonTitleIds = {"GenericPopupUnlockConfirmationUnlockTagButton"};
    App::screen()->QueueActivation(eScreenType::GenericPopup, std::nullopt, data, nullptr,
                                   std::make_shared<ScreenTransitionEffectTrigger>(),
                                   eScreenActivationTransitionType::CacheCurrent);
}

// The top bar and the segments are left out, since Load finds or creates them at run time.
void ScreenReputationLevel::Reflect(engine::Reflector<ScreenReputationLevel>& r) {
    r.Name("ScreenReputationLevel")
        .Field("titleText", &ScreenReputationLevel::_titleText)
        .Field("scrollRect", &ScreenReputationLevel::_scrollRect)
        .Field("scrollRectTransform", &ScreenReputationLevel::_scrollRectTransform)
        .Field("content", &ScreenReputationLevel::_content)
        .Field("contentSpacing", &ScreenReputationLevel::_contentSpacing)
        .Field("contentPaddingLeft", &ScreenReputationLevel::_contentPaddingLeft)
        .Field("contentPaddingRight", &ScreenReputationLevel::_contentPaddingRight)
        .Field("onboardingRewardsStepInfos", &ScreenReputationLevel::_onboardingRewardsStepInfos);
}

}  // namespace varnholt
