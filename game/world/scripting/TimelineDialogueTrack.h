// Dialogue in a cut-scene: each clip of a dialogue track opens its dialogue over the battle
// when it starts and holds the timeline just inside the clip's end until the dialogue screen
// has finished closing; then the cut-scene runs on from there.
//
//   { "$type": "TimelineDialogueTrack", "name": "Dialogue", "clips": [
//       { "$type": "TimelineDialoguePlayableClip", "start": 3, "duration": 1,
//         "dialogueId": "DialogueOnboarding01Intro" } ] }
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/screens/ScreenTypes.h"
#include "game/world/scripting/TimelineHaltPlayable.h"

namespace varnholt {

class TimelineDialoguePlayableBehaviour : public TimelineHaltPlayableBehaviour {
public:
    TimelineDialoguePlayableBehaviour(engine::TimelinePlayer& director, double haltDuration,
                                      std::string dialogueId)
        : TimelineHaltPlayableBehaviour(director, haltDuration),
          dialogueId(std::move(dialogueId)) {}

    void OnStart(engine::TimelinePlayer& player) override;
    void OnStop(engine::TimelinePlayer& player) override;

    std::string dialogueId;

private:
    engine::ScopedSubscription<eScreenType> _screenDeactivated;
};

class TimelineDialoguePlayableClip : public engine::TimelineClip {
public:
    static void Reflect(engine::Reflector<TimelineDialoguePlayableClip>& r);
    const std::string& dialogueId() const { return _dialogueId; }
    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer& player) const override;

private:
    std::string _dialogueId;
};

// Its clips halt just inside their own ends.
class TimelineDialogueTrack : public engine::TimelineTrack {
public:
    static void Reflect(engine::Reflector<TimelineDialogueTrack>& r);
};

}  // namespace varnholt
