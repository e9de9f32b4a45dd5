/*
 * Hands the shared widget classes to the engine's type registry, one call for each class, and
 * keeps no state of its own.
 */
#include "game/ui/UiWidgetTypes.h"

#include "engine/assets/reflection.h"
#include "game/ui/ButtonGenericEmpty.h"
#include "game/ui/ButtonGenericImage.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/FillBarUI.h"
#include "game/ui/FillBarWithNumberUI.h"
#include "game/ui/FillBarWithTextUI.h"
#include "game/ui/IconSpewUI.h"
#include "game/ui/NotificationBadgeUI.h"
#include "game/ui/NumberTextUI.h"
#include "game/ui/RawImageTileAndScroll.h"
#include "game/ui/SlicedFilledImage.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/ui/UIStarScoreBarMarker.h"
#include "game/ui/UnitUIRenderer.h"

namespace varnholt {

// A new widget needs its header included above as well as a line here. The fields are not listed
// in this function: UIStarScoreBarMarker and UnitUIRenderer, for instance, describe theirs in a
// static Reflect of their own, so a renamed field is changed there.
void RegisterUiWidgetTypes() {
    engine::RegisterType<ButtonGenericEmpty>();
    engine::RegisterType<ButtonGenericImage>();
    engine::RegisterType<ButtonGenericImageAndText>();
    engine::RegisterType<FillBarUI>();
    engine::RegisterType<FillBarWithNumberUI>();
    engine::RegisterType<FillBarWithTextUI>();
    engine::RegisterType<NumberTextUI>();
    engine::RegisterType<CurrencyUI>();
    engine::RegisterType<IconSpewUI>();
    engine::RegisterType<NotificationBadgeUI>();
    engine::RegisterType<RawImageTileAndScroll>();
    engine::RegisterType<SlicedFilledImage>();
    engine::RegisterType<UIStarScoreBar>();
    engine::RegisterType<UIStarScoreBarMarker>();
    engine::RegisterType<UnitUIRenderer>();
}

}  // namespace varnholt
