// What the game's short waits ask of input (TaskEx.DelayOrProgressionInput): the Space key
// going down this frame, or the touch with finger id 0 (the mouse on the desktop) ending.
#pragma once

#include "game/app/TaskEx.h"

namespace varnholt {

class InputController;

class InputProgression : public IProgressionInput {
public:
    explicit InputProgression(const InputController& input) : _input(input) {}
    bool GetSpaceKeyDown() const override;
    bool GetTouchZeroEnded() const override;

private:
    const InputController& _input;
};

}  // namespace varnholt
