// Kept apart: AppDefs.h and the save records both declare eLanguageType.
#include "game/app/AppDefs.h"

namespace varnholt {

std::string InventoryNumberText(int value) {
    return AppDefs::GetCultureTypeForNumber(value, eCultureNumberType::Number, false);
}

}  // namespace varnholt
