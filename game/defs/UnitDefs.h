// The unit definitions: user ships with their weapons, specials and level tables, and the NPC
// level balancing. Loaded once from the asset "UnitDefsInfo".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/defs/UnitDefsInfo.h"

namespace varnholt {

class UnitDefs {
public:
    static inline const std::string kInfoAddress = "UnitDefsInfo";

    // False (error logged) when the asset is missing or faulty; the table is then empty.
    static bool LoadInfos();
    // An empty table until loaded.
    static const UnitDefsInfo& info();
    static const UnitDefsUserInfo& user() { return info().user(); }
    static const UnitDefsNpcInfo& npc() { return info().npc(); }
    static void ClearInfos();

private:
    static inline std::unique_ptr<UnitDefsInfo> _info;
    static inline std::vector<std::unique_ptr<UnitDefsInfo>> _retired;
};

}  // namespace varnholt
