/*
 * Runs a per-frame countdown that player input can cut short. The input object is fetched again
 * each frame, so it may be replaced during a wait.
 */
#include "game/app/TaskEx.h"

#include "engine/core/time.h"

namespace varnholt {

void TaskEx::SetProgressionInput(std::shared_ptr<IProgressionInput> input) {
    _progressionInput = std::move(input);
}

engine::Task<bool> TaskEx::DelayOrProgressionInput(float countdown) {
    bool skipped = false;
    while (countdown > 0) {
        IProgressionInput* input = _progressionInput.get();
        if (input && (input->GetSpaceKeyDown() || input->GetTouchZeroEnded())) {
            skipped = true;
            // The frame wait below still runs after a skip, so completion comes one frame later.
            countdown = 0;
        } else {
            countdown -= engine::Time::deltaTime();
        }
        co_await engine::NextFrame();
    }
    co_return skipped;
}

}  // namespace varnholt
