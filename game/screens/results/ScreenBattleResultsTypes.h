// Registers the battle results screen's types and its intro's clip kind.
#pragma once

namespace varnholt {

void RegisterScreenBattleResultsTypes();

}  // namespace varnholt
