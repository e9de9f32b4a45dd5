// The matchmaking room before a battle: the player's ship in the middle slot, then rival
// captains joining one by one after short random waits, each ship sliding in under its name,
// while the counter runs. Two seconds after the room is full the battle's world screen opens
// with the users in joining order. Leaving the room stops the filling and opens nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/routine.h"
#include "engine/ui/fwd.h"
#include "game/app/InstanceHandle.h"
#include "game/defs/UserInfo.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class BattleInfo;
class ScreenFindUsersUICountBar;
class ScreenFindUsersUIUsername;

class ScreenFindUsersInitialiseData : public IScreenInitialiseData {
public:
    const BattleInfo* battleInfo = nullptr;
};

class ScreenFindUsers : public ScreenBase {
public:
    static constexpr float _kDistanceBetweenUnits = 17.5f;
    static constexpr float _kUnitRotation = 135;  // yaw, degrees
    static constexpr float _kUnitTransitionPositionXStart = 30;
    static constexpr float _kUnitTransitionPositionYStart = 15;  // world z
    static constexpr float _kUnitTransitionPositionXSpeed = 30;  // units per second
    static constexpr float _kUnitTransitionPositionYSpeed = 10;  // units per second
    static constexpr int _kFullRoomDelay = 2000;                 // milliseconds
    static constexpr int _kDelayFindingFakeUserMin = 1000;       // milliseconds, inclusive
    static constexpr int _kDelayFindingFakeUserMax = 1500;       // milliseconds, exclusive
    static inline const std::string kUsernamePrefabAddress = "ScreenFindUsersUIUsernamePrefab";

    eScreenType screenType() const override { return eScreenType::FindUsers; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;

    // The record must outlive the room (the player's is the room's own).
    void AddUserToRoom(const UserInfo* newUserInfo, bool isAnimateIn);
    void SetRoom(const std::vector<const UserInfo*>& currentRoomUserInfos);
    void SetUpFakeRoom();
    void ProgressToWorldScreen();

    const std::vector<const UserInfo*>& userInfos() const { return _userInfos; }
    // The ship model and the name label of a slot; nothing while the slot is empty.
    engine::GameObject* userUnitObject(int slot) const;
    ScreenFindUsersUIUsername* userUsernameObject(int slot) const;
    ScreenFindUsersUICountBar* countBar() const { return _countBar.get(); }
    engine::ui::Text* title() const { return _title.get(); }
    bool isFilling() const { return _addFakeUsersCancellationSource.has_value(); }

    static void Reflect(engine::Reflector<ScreenFindUsers>& r);

protected:
    void Awake() override;
    void DeactivatePre() override;
    void OnDestroy() override;

private:
    engine::Task<void> TryFillRoomWithFakeUsers();
    void CancelFilling();
    int userCount() const;

    std::shared_ptr<ScreenFindUsersInitialiseData> _initialiseData;
    engine::Ref<engine::ui::Text> _title;
    engine::TransformRef _unitParentTransform;
    engine::TransformRef _unitUIParentTransform;
    engine::Ref<ScreenFindUsersUICountBar> _countBar;
    // The player's record is the room's own; bots are the shared bot records.
    std::unique_ptr<UserInfo> _playerUserInfo;
    std::vector<const UserInfo*> _userInfos;
    std::vector<InstanceHandle<>> _userUnitsObjects;
    std::vector<InstanceHandle<ScreenFindUsersUIUsername>> _userUsernameObjects;
    int _nextUnitIndex = 0;
    int _nextUnitOscillatingIndexAmendment = 0;
    int _nextForcedUnitInfoIndex = 0;
    std::optional<engine::CancellationSource> _addFakeUsersCancellationSource;
};

}  // namespace varnholt
