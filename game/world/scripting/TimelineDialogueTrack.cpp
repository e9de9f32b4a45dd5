/*
 * Builds a dialogue clip on top of the halt behaviour. The clip's factory supplies the hold time
 * and the dialogue id, the start hook cuts the timeline and queues the dialogue, and the screen
 * controller's deactivation event clears requireHalt. The inherited OnUpdate then sees the cleared
 * flag and restores the timeline.
 */
#include "game/world/scripting/TimelineDialogueTrack.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/world/scripting/DialogueScreenQueue.h"

namespace varnholt {

void TimelineDialoguePlayableBehaviour::OnStart(engine::TimelinePlayer& player) {
    // The base sets requireHalt to true, so it must run before the subscription that clears the
    // flag.
    TimelineHaltPlayableBehaviour::OnStart(player);
    QueueDialogueScreen(dialogueId, nullptr);
    // Without a screen controller nothing clears requireHalt, and the hold lasts until a pause or
    // a stop removes it.
    if (ScreenController* screens = App::screen())
        _screenDeactivated = {screens->screenDeactivateFinishedEvent, [this](eScreenType type) {
                                  if (type != eScreenType::Dialogue) return;
                                  _screenDeactivated.Reset();
                                  requireHalt = false;
                              }};
}

void TimelineDialoguePlayableBehaviour::OnStop(engine::TimelinePlayer& player) {
    // The callback captures this, so it is dropped before the halt is undone.
    _screenDeactivated.Reset();
    TimelineHaltPlayableBehaviour::OnStop(player);
}

void TimelineDialoguePlayableClip::Reflect(engine::Reflector<TimelineDialoguePlayableClip>& r) {
    r.Name("TimelineDialoguePlayableClip")
        .Base<engine::TimelineClip>()
        .Field("dialogueId", &TimelineDialoguePlayableClip::_dialogueId);
}

std::unique_ptr<engine::TimelineClipBehaviour> TimelineDialoguePlayableClip::CreateBehaviour(
    engine::TimelinePlayer& player) const {
    return std::make_unique<TimelineDialoguePlayableBehaviour>(
        player, TimelineHaltPlayableClip::JustInsideEnd(*this), _dialogueId);
}

void TimelineDialogueTrack::Reflect(engine::Reflector<TimelineDialogueTrack>& r) {
    r.Name("TimelineDialogueTrack").Base<engine::TimelineTrack>();
}

}  // namespace varnholt
