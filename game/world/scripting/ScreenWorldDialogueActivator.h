// A script step that plays a dialogue over the battle and completes when the player has read
// it; switched off early, it closes the dialogue it opened if that is still on screen.
#pragma once

#include <string>

#include "engine/core/life.h"
#include "game/world/scripting/ScreenWorldProgressionActivator.h"

namespace varnholt {

class ScreenBase;

class ScreenWorldDialogueActivator : public ScreenWorldProgressionActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldDialogueActivator>& r);

    const std::string& dialogueId() const { return _dialogueId; }
    // The last dialogue screen that started activating, while it exists.
    ScreenBase* dialogueScreen() const { return _dialogueScreen.get(); }

protected:
    void Awake() override;
    void OnActivate(ScreenWorldActivatorGroup* activatorGroup) override;
    void OnDeactivate(ScreenWorldActivatorGroup* activatorGroup) override;

private:
    std::string _dialogueId;
    engine::Ref<ScreenBase> _dialogueScreen;
};

}  // namespace varnholt
