/*
 * Fills the dialogue table, keying each record by its own id.
 */
#include "game/defs/DialogueDefs.h"

namespace varnholt {

void DialogueDefs::LoadInfos() {
    _table.Load(kInfoAddress,
                [](const DialogueInfo& info) -> const std::string& { return info.id; });
}

}  // namespace varnholt
