// Small awaitable routines of the game.
#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace varnholt {

// What DelayOrProgressionInput asks of the input service; the input module installs one.
class IProgressionInput {
public:
    virtual ~IProgressionInput() = default;
    virtual bool GetSpaceKeyDown() const = 0;    // the Space key went down this frame
    virtual bool GetTouchZeroEnded() const = 0;  // the touch with finger id 0 ended this frame
};

class TaskEx {
public:
    // Waits `countdown` seconds of scaled time, or less when the player presses on: checks once
    // per frame from the frame of the call; completes with whether it was skipped.
    static engine::Task<bool> DelayOrProgressionInput(float countdown);

    // None installed (the default) means no input ever skips.
    static void SetProgressionInput(std::shared_ptr<IProgressionInput> input);
    static IProgressionInput* progressionInput() { return _progressionInput.get(); }

private:
    static inline std::shared_ptr<IProgressionInput> _progressionInput;
};

}  // namespace varnholt
