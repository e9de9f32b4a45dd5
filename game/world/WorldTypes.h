// Registration of the battle world's types: the battle table's records (needed by the
// definition loading) and every component the arena scenes and ship templates name.
#pragma once

namespace varnholt {
void RegisterBattleDefinitionTypes();
void RegisterWorldTypes();
}  // namespace varnholt
