// The dialogue table, loaded once from "DialogueInfo".
#pragma once

#include <string>
#include <vector>

#include "game/defs/DialogueInfo.h"
#include "game/defs/InfoTable.h"

namespace varnholt {

class DialogueDefs {
public:
    static inline const std::string kInfoAddress = "DialogueInfo";

    static void LoadInfos();
    // Nothing for an unknown id.
    static const DialogueInfo* GetDialogueInfo(const std::string& id) { return _table.Get(id); }
    // In authored order.
    static const std::vector<std::string>& dialogueIds() { return _table.ids(); }
    static void ClearInfos() { _table.Clear(); }

private:
    static inline InfoTable<DialogueInfo> _table;
};

}  // namespace varnholt
