// The battle table as text for the command line: one battle a line, or the check of one id.
#pragma once

#include <string>

namespace varnholt {

struct BattleListResult {
    int exitCode = 0;  // 1: the table does not load; 2: the asked-for id is not in it
    std::string output;
};

// Loads "BattleDefsInfo". With an empty `battleId`: every battle, "id collection kind users
// countdown" a line, onboarding first; otherwise nothing unless the id is unknown.
BattleListResult ListBattles(const std::string& battleId);

}  // namespace varnholt
