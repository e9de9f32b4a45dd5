// Opens one dialogue over the first screen of the given type that comes up, once: the dialogue
// screen as a player meets it, for pictures (`--scene DialogueShowcase --screenshot ...`).
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenDialogueShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenDialogueShowcase>& r);

protected:
    void Update() override;

private:
    std::string _dialogueId;
    eScreenType _overScreenType = eScreenType::None;
    bool _opened = false;
};

}  // namespace varnholt
