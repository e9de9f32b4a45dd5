// The bot captains, the player's own record, bot picks for a room, and policy acceptance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/defs/UserInfo.h"
#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

class UnitUserInfo;

class UserDefs {
public:
    static inline const std::string kPlayerUsername = "Player";
    static inline const std::string kInfoAddress = "BotUserInfo";

    static void LoadInfos();
    static void ClearInfos();
    static const std::vector<std::unique_ptr<UserInfo>>& botUserInfos() { return _botUserInfos; }

    // Only a present entry with its flag set counts.
    static bool IsPolicyAccepted(eUserPolicyType type);
    // Sets the flag and marks the user record for saving.
    static void AcceptPolicy(eUserPolicyType type);

    // A new record built from the equipped ship; nothing when no records are loaded. A ship
    // without a special gives an empty special id.
    static std::unique_ptr<UserInfo> GetPlayerUserInfo();
    // A bot not in `excludingUserInfos` (by identity), rewritten to sail `forcedUnitInfo` (or a
    // random user ship) with the player's weapon, special and levels. Nothing when every bot is
    // excluded or the player's records are missing.
    static UserInfo* GetRandomBotUserInfo(const std::vector<const UserInfo*>& excludingUserInfos,
                                          const UnitUserInfo* forcedUnitInfo = nullptr);

private:
    static inline std::vector<std::unique_ptr<UserInfo>> _botUserInfos, _retired;
};

}  // namespace varnholt
