// Opens one dialogue and moves on to its line `lineIndex` as taps would: the dialogue screen as
// a player meets it, for pictures (`--scene DialogueShowcase --screenshot ...`).
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "game/screens/ScreenShowcase.h"

namespace varnholt {

class ScreenDialogueShowcase : public ScreenShowcase {
public:
    static void Reflect(engine::Reflector<ScreenDialogueShowcase>& r);

protected:
    void Open(ScreenController& screens) override;
    void UpdateOpened(ScreenController& screens) override;

private:
    std::string _dialogueId;
    int _lineIndex = 0;
};

}  // namespace varnholt
