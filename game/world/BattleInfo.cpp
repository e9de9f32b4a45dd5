/*
 * Gives battle definitions their lookups, their reflected fields and the data their world screen
 * starts from. The base class has no screen data and returns null; the plunder kind overrides this
 * with new battle data that points back to the definition. The plunder end condition has its own
 * field codec, which turns an authored list of names into bits.
 */
#include "game/world/BattleInfo.h"

#include "game/world/ScreenWorldInitialiseData.h"

namespace varnholt {

// A value outside the name table, such as a cast 7, falls back to "None", so the result is never
// null and can be joined to a string.
const char* ToString(eBattleType type) {
    for (const auto& n : EnumNames(type))
        if (n.value == type) return n.name;
    return "None";
}

const UnitUserInfo* BattleInfo::GetForcedBotUnitForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_forcedBotUnits.size())) return nullptr;
    return _forcedBotUnits[index].get();
}

std::shared_ptr<IScreenInitialiseData> BattleInfo::GetWorldScreenInitialiseData(
    const std::vector<UserInfo>&) const {
    return nullptr;
}

void BattleInfo::Reflect(engine::Reflector<BattleInfo>& r) {
    r.Name("BattleInfo")
        .Field("id", &BattleInfo::_id)
        .Field("userCount", &BattleInfo::_userCount)
        .Field("forcedBotUnits", &BattleInfo::_forcedBotUnits)
        .Field("arenaArtSceneAssetId", &BattleInfo::_arenaArtSceneAssetId)
        .Field("arenaContentSceneAssetId", &BattleInfo::_arenaContentSceneAssetId)
        .Field("completeRewardInfo", &BattleInfo::_completeRewardInfo);
}

int32_t BattlePlunderInfo::GetBiggestStarScoreRequirement() const {
    // Calling back() on an empty vector is undefined, hence the check. The last entry is the
    // biggest only while the list ascends: {100, 250, 400} gives 400, but {400, 100} would give
    // 100.
    return _starScoreRequirements.empty() ? 0 : _starScoreRequirements.back();
}

std::shared_ptr<IScreenInitialiseData> BattlePlunderInfo::GetWorldScreenInitialiseData(
    const std::vector<UserInfo>& userInfos) const {
    // The battle data keeps `this` as a plain pointer, so the definition must outlive it.
    return std::make_shared<ScreenWorldPlunderInitialiseData>(
        std::make_shared<BattlePlunderData>(this, userInfos));
}

void BattlePlunderInfo::Reflect(engine::Reflector<BattlePlunderInfo>& r) {
    r.Name("BattlePlunderInfo")
        .Base<BattleInfo>()
        .Field("endCondition", &BattlePlunderInfo::_endCondition)
        .Field("countdownTimer", &BattlePlunderInfo::_countdownTimer)
        .Field("starScoreRequirements", &BattlePlunderInfo::_starScoreRequirements);
}

}  // namespace varnholt

bool engine::FieldCodec<varnholt::eBattlePlunderEndCondition>::Read(
    const Value& v, varnholt::eBattlePlunderEndCondition& out, ReadContext& ctx) {
    using E = varnholt::eBattlePlunderEndCondition;
    if (!v.isArray()) return detail::TypeFault(v, "array of end condition names", ctx);
    // Gathered in a plain integer, since an enum class has no |= of its own. Both names give 1 | 2
    // = 3, a repeated name changes nothing, and an empty list gives 0, which is None.
    int32_t bits = 0;
    for (size_t i = 0; i < v.items().size(); ++i) {
        auto at = ctx.Enter(i);
        const Value& item = v.items()[i];
        if (item.isString() && item.asString() == "CollectedAllStars")
            bits |= static_cast<int32_t>(E::CollectedAllStars);
        else if (item.isString() && item.asString() == "CountdownTimerExpired")
            bits |= static_cast<int32_t>(E::CountdownTimerExpired);
        else
            return ctx.Fail("not an end condition (CollectedAllStars, CountdownTimerExpired)");
    }
    // Assigned only after each entry has been accepted, so a faulty list leaves `out` as it was.
    out = static_cast<E>(bits);
    return true;
}
