/*
 * Loads the character table, using each record's own id as key.
 */
#include "game/defs/CharacterDefs.h"

namespace varnholt {

void CharacterDefs::LoadInfos() {
    _table.Load(kInfoAddress,
                [](const CharacterInfo& info) -> const std::string& { return info.id; });
}

}  // namespace varnholt
