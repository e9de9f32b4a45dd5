/*
 * Writes the counter text and turns the spinner; the two are independent, so the spinner turns
 * whatever the count is.
 */
#include "game/screens/room/ScreenFindUsersUICountBar.h"

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/app/TextFormat.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

void ScreenFindUsersUICountBar::SetCount(int count, int max) {
    if (!_count) return;
    // Without a format entry the old text stays. The arguments go in as found, then wanted.
    if (auto format = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenFindUsers, "Count"))
        _count->SetText(TextFormat::Format(*format, {count, max}));
}

void ScreenFindUsersUICountBar::Update() {
    // Scaling by frame time makes the speed frame-rate independent: -100 over 0.02 s turns it by
    // -2 degrees.
    if (_spinnerTransform)
        _spinnerTransform->Rotate({0, 0, _spinnerSpeed * engine::Time::deltaTime()});
}

void ScreenFindUsersUICountBar::Reflect(engine::Reflector<ScreenFindUsersUICountBar>& r) {
    r.Name("ScreenFindUsersUICountBar")
        .Field("count", &ScreenFindUsersUICountBar::_count)
        .Field("spinnerTransform", &ScreenFindUsersUICountBar::_spinnerTransform)
        .Field("spinnerSpeed", &ScreenFindUsersUICountBar::_spinnerSpeed);
}

}  // namespace varnholt
