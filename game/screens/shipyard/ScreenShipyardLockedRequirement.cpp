/*
 * Finds the first reputation requirement in a ship's unlock list and writes its level, with an
 * icon, into the label.
 */
#include "game/screens/shipyard/ScreenShipyardLockedRequirement.h"

#include "engine/assets/reflection.h"
#include "game/app/TextFormat.h"
#include "game/defs/RequirementInfos.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/screens/shipyard/ScreenShipyardTexts.h"

namespace varnholt {

void ScreenShipyardLockedRequirement::SetReputationLevel(const UnitUserInfo& unitInfo) {
    if (!_text) return;
    const UnitUserUnlockInfo* unlock = unitInfo.unlockInfo();
    // Without unlock info the lookup gets a null list instead of a dereferenced pointer.
    const auto* reputation = RequirementInfo::GetFirstInfoOfType<RequirementReputationLevelInfo>(
        unlock ? &unlock->unlockRequirements : nullptr);
    const int level = reputation ? reputation->level : 0;
    // The inner format builds the icon and number, for level 5 "<sprite name=IconReputation> 5",
    // and the outer one puts that into the "UnitLockedRequirement" text.
    _text->SetText(ScreenShipyardTexts::Format(
        "UnitLockedRequirement",
        {TextFormat::Format("<sprite name={0}> {1}", {kReputationIconName, level})}));
}

void ScreenShipyardLockedRequirement::Reflect(
    engine::Reflector<ScreenShipyardLockedRequirement>& r) {
    r.Name("ScreenShipyardLockedRequirement")
        .Field("text", &ScreenShipyardLockedRequirement::_text);
}

}  // namespace varnholt
