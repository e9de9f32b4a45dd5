// The character table, loaded once from "CharacterInfo".
#pragma once

#include <string>
#include <vector>

#include "game/defs/CharacterInfo.h"
#include "game/defs/InfoTable.h"

namespace varnholt {

class CharacterDefs {
public:
    static inline const std::string kInfoAddress = "CharacterInfo";

    static void LoadInfos();
    // Nothing for an unknown id.
    static const CharacterInfo* GetCharacterInfo(const std::string& id) { return _table.Get(id); }
    // In authored order.
    static const std::vector<std::string>& characterIds() { return _table.ids(); }
    static void ClearInfos() { _table.Clear(); }

private:
    static inline InfoTable<CharacterInfo> _table;
};

}  // namespace varnholt
