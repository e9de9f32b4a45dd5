// The label over a locked ship naming the reputation level that unlocks it.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace varnholt {

class UnitUserInfo;

class ScreenShipyardLockedRequirement : public engine::Component {
public:
    static inline const std::string kReputationIconName = "IconReputation";

    // The level of the first reputation requirement in the ship's unlock list, 0 without one.
    void SetReputationLevel(const UnitUserInfo& unitInfo);
    engine::ui::Text* text() const { return _text.get(); }

    static void Reflect(engine::Reflector<ScreenShipyardLockedRequirement>& r);

private:
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace varnholt
