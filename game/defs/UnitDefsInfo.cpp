/*
 * Registers the unit definitions as a tree: the root names its user and NPC parts, and each part
 * registers its own private fields. UnitDefs::LoadInfos reads the asset into this root.
 */
#include "game/defs/UnitDefsInfo.h"

#include "engine/assets/reflection.h"
#include "game/defs/InfoDictionaryCodec.h"

namespace varnholt {

void UnitDefsUserInfo::Reflect(engine::Reflector<UnitDefsUserInfo>& r) {
    r.Name("UnitDefsUserInfo")
        .Field("_stats", &UnitDefsUserInfo::_stats)
        .Field("_unitInfos", &UnitDefsUserInfo::_unitInfos)
        .Field("_weaponInfos", &UnitDefsUserInfo::_weaponInfos)
        .Field("_specialInfos", &UnitDefsUserInfo::_specialInfos);
}

void UnitDefsNpcInfo::Reflect(engine::Reflector<UnitDefsNpcInfo>& r) {
    r.Name("UnitDefsNpcInfo").Field("_npcLevelBalancing", &UnitDefsNpcInfo::_npcLevelBalancing);
}

// Both parts are held by value, so a newly made root already has them, with empty unit lists.
void UnitDefsInfo::Reflect(engine::Reflector<UnitDefsInfo>& r) {
    r.Name("UnitDefsInfo").Field("_user", &UnitDefsInfo::_user).Field("_npc", &UnitDefsInfo::_npc);
}

}  // namespace varnholt
