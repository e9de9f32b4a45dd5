// Sections: Set-up, Slots, Filling, Leaving.
#include "game/screens/room/ScreenFindUsers.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UserDefs.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/room/ScreenFindUsersUICountBar.h"
#include "game/screens/room/ScreenFindUsersUIUsername.h"
#include "game/world/BattleInfo.h"

namespace varnholt {

namespace {
constexpr float kFadeDuration = 0.5f;

// Dividing by 1000.0 keeps the fraction: 250 becomes 0.25 s, where an integer division would give
// 0. The wait gets the token's address, so the token has to outlive it.
engine::Wait Milliseconds(int milliseconds, const engine::CancellationToken& token) {
    return engine::Seconds(milliseconds / 1000.0, &token);
}
}  // namespace

// [SECTION] Set-up

void ScreenFindUsers::Awake() {
    ScreenBase::Awake();
    _countBar = gameObject()->GetComponentInChildren<ScreenFindUsersUICountBar>(true);
    if (_title)
        if (auto text =
                TextDefs::GetText(eTextType::General, eTextGeneral::ScreenFindUsers, "Title"))
            _title->SetText(*text);
}

// Gives 0 without a battle, which makes AddUserToRoom turn down every slot.
int ScreenFindUsers::userCount() const {
    return _initialiseData && _initialiseData->battleInfo ? _initialiseData->battleInfo->userCount()
                                                          : 0;
}

void ScreenFindUsers::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    _initialiseData = std::dynamic_pointer_cast<ScreenFindUsersInitialiseData>(initialiseData);
    if (!_initialiseData || !_initialiseData->battleInfo) {
        DebugEx::LogError(DebugLoggerChannels::kScreen, "The room was opened without a battle");
        return;
    }
    _userInfos.clear();
    // Cleared before the resize, since resizing alone would keep the handles of an earlier set-up.
    _userUnitsObjects.clear();
    _userUsernameObjects.clear();
    // One slot per user has to exist before SetUpFakeRoom, because AddUserToRoom writes to the
    // slots by index.
    _userUnitsObjects.resize(userCount());
    _userUsernameObjects.resize(userCount());
    // The middle slot, or the left one of the two middle slots: 5 users start at slot 2, 4 users
    // at slot 1.
    _nextUnitIndex = static_cast<int>(std::ceil(userCount() * 0.5)) - 1;
    _nextUnitOscillatingIndexAmendment = 0;
    _nextForcedUnitInfoIndex = 0;
    // The player is placed before the routine starts and so gets the middle slot; the bots spread
    // out from there.
    SetUpFakeRoom();
    StartRoutine(TryFillRoomWithFakeUsers());
}

void ScreenFindUsers::SetUpFakeRoom() {
    _playerUserInfo = UserDefs::GetPlayerUserInfo();
    // The room stores plain pointers to its users, and the member keeps the player's data alive
    // for them. Without player data the room starts empty and is filled with bots alone.
    if (_playerUserInfo) SetRoom({_playerUserInfo.get()});
}

void ScreenFindUsers::SetRoom(const std::vector<const UserInfo*>& currentRoomUserInfos) {
    for (const UserInfo* user : currentRoomUserInfos) AddUserToRoom(user, false);
}

// [SECTION] Slots

engine::GameObject* ScreenFindUsers::userUnitObject(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_userUnitsObjects.size())
               ? _userUnitsObjects[slot].get()
               : nullptr;
}

ScreenFindUsersUIUsername* ScreenFindUsers::userUsernameObject(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_userUsernameObjects.size())
               ? _userUsernameObjects[slot].get()
               : nullptr;
}

// Puts a user into the next free slot with a ship and a name label, then moves on to the following
// slot. A null user or a slot out of range changes nothing, not even the count.
void ScreenFindUsers::AddUserToRoom(const UserInfo* user, bool isAnimateIn) {
    const int slot = _nextUnitIndex;
    if (!user || slot < 0 || slot >= userCount()) return;
    // Slots are centred on world x = 0; a ship in the middle arrives from the negative side.
    const float x =
        slot * _kDistanceBetweenUnits - (userCount() - 1) * _kDistanceBetweenUnits * 0.5f;
    const engine::Vector3 place{x, 0, 0};
    const engine::Vector3 start = isAnimateIn
                                      ? engine::Vector3{x > 0 ? x + _kUnitTransitionPositionXStart
                                                              : x - _kUnitTransitionPositionXStart,
                                                        0, _kUnitTransitionPositionYStart}
                                      : place;

    engine::GameObject* unit = nullptr;
    // Without a unit info no ship is made, but the user still takes the slot, gets a label and
    // counts.
    if (const UnitUserInfo* unitInfo = UnitDefs::user().GetUnitInfo(user->unitId()))
        unit = AssetLoader::InstantiateObject(unitInfo->fakeMovementTemplateReference(), start,
                                              engine::Quaternion::Euler(0, _kUnitRotation, 0),
                                              _unitParentTransform.get());
    if (unit && isAnimateIn) {
        // Two independent speed-based slides, sideways and in depth.
        engine::Transform* t = &unit->transform();
        // Each setter changes its own axis and reads the others afresh, so the two slides don't
        // overwrite each other. Being speed-based, they may end at different times. The target
        // lets OnDestroy find them by transform.
        engine::To([t] { return t->position().x; },
                   [t](float v) {
                       t->SetPosition({v, t->position().y, t->position().z});
                   },
                   x, _kUnitTransitionPositionXSpeed)
            .SetSpeedBased()
            .SetLink(unit)
            .SetTarget(t);
        engine::To([t] { return t->position().z; },
                   [t](float v) {
                       t->SetPosition({t->position().x, t->position().y, v});
                   },
                   0.0f, _kUnitTransitionPositionYSpeed)
            .SetSpeedBased()
            .SetLink(unit)
            .SetTarget(t);
    }
    _userUnitsObjects[slot] = InstanceHandle<>(unit);

    auto* label = AssetLoader::InstantiateObject<ScreenFindUsersUIUsername>(
        kUsernamePrefabAddress, _unitUIParentTransform.get());
    if (label) {
        // The label is put at the final place at once, while an arriving ship is still sliding
        // towards it.
        label->SetWorldPosition(place);
        label->SetUsername(user->username);
        if (isAnimateIn) label->TransitionIn();
    }
    _userUsernameObjects[slot] = InstanceHandle<ScreenFindUsersUIUsername>(label);
    _userInfos.push_back(user);

    // 0, 1, -2, 3, -4, ...: centre, right of it, left of it, two right, two left.
    const int a = _nextUnitOscillatingIndexAmendment;
    // The absolute value equals the number of users added so far. With 5 users the slots come as
    // 2, 3, 1, 4, 0, with 4 users as 1, 2, 0, 3; the next index then falls outside the range and
    // is turned down.
    _nextUnitOscillatingIndexAmendment = a > 0 ? -a - 1 : 1 - a;
    _nextUnitIndex += _nextUnitOscillatingIndexAmendment;
    if (_countBar) _countBar->SetCount(std::abs(_nextUnitOscillatingIndexAmendment), userCount());
}

// [SECTION] Filling

engine::Task<void> ScreenFindUsers::TryFillRoomWithFakeUsers() {
    _addFakeUsersCancellationSource.emplace();
    // A copy in the coroutine's frame, which stays usable for the waits and checks after
    // CancelFilling has emptied the member.
    const engine::CancellationToken token = _addFakeUsersCancellationSource->token();
    const BattleInfo& battle = *_initialiseData->battleInfo;
    // Measures the users already added, the player included: with 4 slots and the player placed,
    // three bots follow.
    while (std::abs(_nextUnitOscillatingIndexAmendment) < userCount()) {
        const int delay =
            engine::Random::Range(_kDelayFindingFakeUserMin, _kDelayFindingFakeUserMax);
        engine::WaitResult waited = co_await Milliseconds(delay, token);
        // A wait that finished in the frame the room was left still adds nobody.
        if (waited == engine::WaitResult::Cancelled || token.isCancelled()) co_return;
        const UnitUserInfo* forced = battle.GetForcedBotUnitForIndex(_nextForcedUnitInfoIndex);
        // Moves on only when a forced unit was found. Past the last one the index stays put and
        // the remaining bots are requested without a forced unit.
        if (forced) ++_nextForcedUnitInfoIndex;
        const UserInfo* bot = UserDefs::GetRandomBotUserInfo(_userInfos, forced);
        if (!bot) {
            DebugEx::LogError(DebugLoggerChannels::kScreen,
                              "No bot captain left to fill the room of " + battle.id());
            // Leaves only the loop: after the usual pause the battle still starts, with fewer
            // users.
            break;
        }
        AddUserToRoom(bot, true);
    }
    engine::WaitResult waited = co_await Milliseconds(_kFullRoomDelay, token);
    if (waited == engine::WaitResult::Cancelled || token.isCancelled()) co_return;
    // Emptied before the screen change is queued, so that the deactivation it leads to finds no
    // source and doesn't cancel this routine from within itself.
    _addFakeUsersCancellationSource.reset();
    ProgressToWorldScreen();
}

void ScreenFindUsers::ProgressToWorldScreen() {
    ScreenController* screens = App::screen();
    if (!screens || !_initialiseData || !_initialiseData->battleInfo) return;
    const BattleInfo& battle = *_initialiseData->battleInfo;
    std::vector<UserInfo> users;
    // Copies the users out of the pointers in the order they joined, not by slot, so the player
    // comes first when present.
    for (const UserInfo* user : _userInfos) users.push_back(*user);
    // The two triggers are separate objects with the same fade time of 0.5 s.
    screens->QueueActivation(battle.worldScreenType(), battle.arenaContentSceneAssetId(),
                             battle.GetWorldScreenInitialiseData(users),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             eScreenActivationTransitionType::DeactivateAll);
}

// [SECTION] Leaving

void ScreenFindUsers::CancelFilling() {
    if (!_addFakeUsersCancellationSource) return;
    // Moved out first: the cancelled routine resumes inside Cancel().
    engine::CancellationSource source = std::move(*_addFakeUsersCancellationSource);
    // With the member already empty, a nested call during Cancel() returns at the check above.
    _addFakeUsersCancellationSource.reset();
    source.Cancel();
}

// Ends the filling as soon as the screen is being left; the ships and labels stay until OnDestroy.
void ScreenFindUsers::DeactivatePre() { CancelFilling(); }

void ScreenFindUsers::OnDestroy() {
    // Comes first, so that the routine can't add a user to the lists cleared below.
    CancelFilling();
    // The slide tweens hold a plain pointer to the transform, so they are killed before the
    // handles are let go.
    for (auto& unit : _userUnitsObjects)
        if (unit) engine::KillTweensOf(&unit->transform());
    _userUnitsObjects.clear();
    _userUsernameObjects.clear();
}

void ScreenFindUsers::Reflect(engine::Reflector<ScreenFindUsers>& r) {
    r.Name("ScreenFindUsers")
        .Field("title", &ScreenFindUsers::_title)
        .Field("unitParentTransform", &ScreenFindUsers::_unitParentTransform)
        .Field("unitUIParentTransform", &ScreenFindUsers::_unitUIParentTransform);
}

}  // namespace varnholt
