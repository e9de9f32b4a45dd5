// A building of the harbour that the player taps through its floating label. It shows its
// model once its unlock tag is acquired (or when it needs none) and its locked model before,
// and swaps them the moment the tag is set.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/screens/hub/HubTypes.h"

namespace varnholt {

class ScreenHubUISelectable;

class ScreenHubSelectable : public engine::Component {
public:
    engine::Event<ScreenHubSelectable*> selectedEvent;

    eWorldPortSelectableType type() const { return _type; }
    ScreenHubUISelectable* ui() const { return _ui.get(); }
    bool isUnlocked() const { return _isUnlocked; }
    bool isInteractable() const { return _isInteractable; }
    int reputationDisplayLevel() const { return _reputationDisplayLevel; }
    const std::string& unlockTag() const { return _unlockTag; }
    engine::GameObject* modelObj() const { return _modelObj.get(); }
    engine::GameObject* lockedModelObj() const { return _lockedModelObj.get(); }

    // Attaches the label and refreshes.
    void SetUp(ScreenHubUISelectable* ui);
    void Refresh();
    void SetInteractable(bool value);
    virtual bool IsShowNotification() const { return false; }
    virtual void AttachUI(ScreenHubUISelectable* ui);

    static void Reflect(engine::Reflector<ScreenHubSelectable>& r);

protected:
    void OnEnable() override;
    void OnDisable() override { _tagSetSubscription.Reset(); }

private:
    eWorldPortSelectableType _type = eWorldPortSelectableType::None;
    std::string _unlockTag;
    int _reputationDisplayLevel = 0;
    engine::Ref<engine::GameObject> _modelObj;
    engine::Ref<engine::GameObject> _lockedModelObj;
    engine::Ref<ScreenHubUISelectable> _ui;
    bool _isInteractable = false;
    bool _isUnlocked = false;
    engine::ScopedSubscription<const std::string&> _tagSetSubscription;
};

}  // namespace varnholt
