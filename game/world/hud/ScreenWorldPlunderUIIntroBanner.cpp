/*
 * Fills the banner's title and objective once, in Awake, with texts looked up by id in the plunder
 * screen's section.
 */
#include "game/world/hud/ScreenWorldPlunderUIIntroBanner.h"

#include "engine/assets/reflection.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

namespace {
// A label that is not assigned is skipped. An id without a text blanks the label, so no
// placeholder wording stays on it.
void SetPlunderText(engine::ui::Text* text, const std::string& id) {
    if (text)
        text->SetText(TextDefs::GetText(eTextType::General, eTextGeneral::ScreenWorldPlunder, id)
                          .value_or(""));
}
}  // namespace

void ScreenWorldPlunderUIIntroBanner::Reflect(
    engine::Reflector<ScreenWorldPlunderUIIntroBanner>& r) {
    r.Name("ScreenWorldPlunderUIIntroBanner")
        .Field("title", &ScreenWorldPlunderUIIntroBanner::_title)
        .Field("objective", &ScreenWorldPlunderUIIntroBanner::_objective);
}

void ScreenWorldPlunderUIIntroBanner::Awake() {
    SetPlunderText(_title.get(), "IntroBannerTitle");
    SetPlunderText(_objective.get(), "IntroBannerObjective");
}

}  // namespace varnholt
