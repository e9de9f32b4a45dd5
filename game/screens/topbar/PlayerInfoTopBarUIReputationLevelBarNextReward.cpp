/*
 * Shows the icon of the reward for the next reputation level under a title that is set once in
 * Awake; the level bar calls SetUp whenever the level it shows changes.
 */
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBarNextReward.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/ReputationLevelInfo.h"
#include "game/defs/TextDefs.h"
#include "game/ui/UiSprites.h"

namespace varnholt {

void PlayerInfoTopBarUIReputationLevelBarNextReward::Awake() {
    if (!_title) return;
    // A missing text leaves the title as it is.
    if (auto title = TextDefs::GetText(eTextType::General, eTextGeneral::Shared,
                                       "ReputationNextRewardTitle"))
        _title->SetText(*title);
}

void PlayerInfoTopBarUIReputationLevelBarNextReward::SetUp(const ReputationLevelInfo* levelInfo) {
    // Null means there is no further level, and the whole element is hidden.
    gameObject()->SetActive(levelInfo != nullptr);
    if (!levelInfo || !_icon) return;
    // The previous reward's icon is taken off first, so it does not stay up while the new one is
    // looked up.
    _icon->SetSprite(nullptr);
    _icon->SetSprite(FindUiSprite(levelInfo->GetIconAssetName()));
}

void PlayerInfoTopBarUIReputationLevelBarNextReward::Reflect(
    engine::Reflector<PlayerInfoTopBarUIReputationLevelBarNextReward>& r) {
    r.Name("PlayerInfoTopBarUIReputationLevelBarNextReward")
        .Field("title", &PlayerInfoTopBarUIReputationLevelBarNextReward::_title)
        .Field("icon", &PlayerInfoTopBarUIReputationLevelBarNextReward::_icon);
}

}  // namespace varnholt
