/*
 * Stops a timeline at a chosen time by shortening the player's duration and switching its wrap
 * mode, then puts both back. OnStart saves the old values, and the update, pause and stop hooks
 * all restore through RemoveHalt. The _isHalted flag lets that restore happen once per start,
 * whichever hook comes first.
 */
#include "game/world/scripting/TimelineHaltPlayable.h"

#include <cmath>

#include "engine/assets/reflection.h"

namespace varnholt {

namespace {
// Falls just inside a clip's span, so the clip is still playing where the timeline holds.
constexpr double kInsideClipEnd = 1e-12;
}  // namespace

void TimelineHaltPlayableBehaviour::OnStart(engine::TimelinePlayer& player) {
    requireHalt = true;
    // Saved before the cut, or the full length would be lost: a timeline of 10 with a halt at 3.9
    // runs as 3.9 long and returns to 10.
    previousDuration = player.duration();
    player.SetDuration(haltDuration);
    if (engine::TimelinePlayer* director = _director.get()) {
        prevWrapMode = director->wrapMode();
        director->SetWrapMode(engine::TimelineWrapMode::Hold);
    }
    _isHalted = true;
}

void TimelineHaltPlayableBehaviour::OnUpdate(engine::TimelinePlayer& player, double) {
    if (!requireHalt) RemoveHalt(player);
}

void TimelineHaltPlayableBehaviour::OnPause(engine::TimelinePlayer& player) {
    if (std::abs(player.duration() - haltDuration) < kHaltTolerance) RemoveHalt(player);
}

void TimelineHaltPlayableBehaviour::OnStop(engine::TimelinePlayer& player) { RemoveHalt(player); }

void TimelineHaltPlayableBehaviour::RemoveHalt(engine::TimelinePlayer& player) {
    // OnStop also runs after OnUpdate has lifted the halt; without this check it would write the
    // saved values over later changes.
    if (!_isHalted) return;
    _isHalted = false;
    player.SetDuration(previousDuration);
    if (engine::TimelinePlayer* director = _director.get()) director->SetWrapMode(prevWrapMode);
}

void TimelineHaltPlayableClip::Reflect(engine::Reflector<TimelineHaltPlayableClip>& r) {
    r.Name("TimelineHaltPlayableClip")
        .Base<engine::TimelineClip>()
        .Field("haltDuration", &TimelineHaltPlayableClip::_haltDuration);
}

double TimelineHaltPlayableClip::JustInsideEnd(const engine::TimelineClip& clip) {
    return clip.end() - kInsideClipEnd;
}

double TimelineHaltPlayableClip::haltDuration() const {
    // A halt time counts from the start of the timeline, not of the clip. Zero or less means not
    // authored: a clip ending at 4 then holds at 4 minus 1e-12.
    return _haltDuration > 0 ? _haltDuration : JustInsideEnd(*this);
}

std::unique_ptr<engine::TimelineClipBehaviour> TimelineHaltPlayableClip::CreateBehaviour(
    engine::TimelinePlayer& player) const {
    return std::make_unique<TimelineHaltPlayableBehaviour>(player, haltDuration());
}

}  // namespace varnholt
