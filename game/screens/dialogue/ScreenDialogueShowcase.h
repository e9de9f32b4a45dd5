// Opens one dialogue over the first screen of the given type that comes up, once, and moves on
// to its line `lineIndex` as taps would: the dialogue screen as a player meets it, for pictures
// (`--scene DialogueShowcase --screenshot ...`).
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {
class ScreenController;
}  // namespace varnholt

namespace varnholt {

class ScreenDialogueShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenDialogueShowcase>& r);

protected:
    void Update() override;

private:
    void Advance(ScreenController& screens);

private:
    std::string _dialogueId;
    eScreenType _overScreenType = eScreenType::None;
    int _lineIndex = 0;
    bool _opened = false;
};

}  // namespace varnholt
