// The padlock on a building's label while the building is locked, with the reputation level
// it asks for while the player is below it.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ScreenHubUISelectableLock : public engine::Component {
public:
    int reputationLevel() const { return _reputationLevel; }
    bool isReputationShown() const;

    // The player's reputation level (1 before the records are read).
    static int PlayerReputationLevel();

    void SetUp(int reputationLevel);
    void Refresh(bool isUnlocked);

    static void Reflect(engine::Reflector<ScreenHubUISelectableLock>& r);

private:
    engine::Ref<engine::GameObject> _repHolderObj;
    engine::Ref<engine::ui::Text> _titleText;
    int _reputationLevel = 0;
};

}  // namespace varnholt
