#include "game/screens/shipyard/ScreenShipyardLockedRequirement.h"

#include "engine/assets/reflection.h"
#include "game/app/TextFormat.h"
#include "game/defs/RequirementInfos.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"

namespace varnholt {

void ScreenShipyardLockedRequirement::SetReputationLevel(const UnitUserInfo& unitInfo) {
    if (!_text) return;
    int level = 0;
    if (const UnitUserUnlockInfo* unlock = unitInfo.unlockInfo())
        for (const auto& requirement : unlock->unlockRequirements)
            if (auto* reputation =
                    dynamic_cast<const RequirementReputationLevelInfo*>(requirement.get())) {
                level = reputation->level;
                break;
            }
    const std::string format =
        TextDefs::GetText(eTextType::General, eTextGeneral::ScreenShipyard, "UnitLockedRequirement")
            .value_or("{0}");
    _text->SetText(TextFormat::Format(
        format, {TextFormat::Format("<sprite name={0}> {1}", {kReputationIconName, level})}));
}

void ScreenShipyardLockedRequirement::Reflect(
    engine::Reflector<ScreenShipyardLockedRequirement>& r) {
    r.Name("ScreenShipyardLockedRequirement")
        .Field("text", &ScreenShipyardLockedRequirement::_text);
}

}  // namespace varnholt
