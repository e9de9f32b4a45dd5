// The plunder battle: every item a user ship gathers scores for its captain and the team; the
// battle ends at the last star or when the countdown runs out, as the battle allows.
#pragma once

#include "game/world/ScreenWorld.h"

namespace varnholt {

class ItemInfo;
class ScreenWorldPlunderUIUserPanel;
class ScreenWorldUICountdownTimer;
class UIStarScoreBar;
class WorldUnitNpc;

// Adds the rules of plunder to the general battle screen. The overridden steps call the base for
// loading, unloading and set-up, while the ending is wholly this class's own.
class ScreenWorldPlunder : public ScreenWorld {
public:
    eScreenType screenType() const override { return eScreenType::WorldPlunder; }
    // Hides the base accessor, which is not virtual, so the type of the pointer used decides which
    // data comes back.
    ScreenWorldPlunderInitialiseData* initialiseData() const { return _plunderData.get(); }
    // Null until SetUp has received plunder data, so callers have to check it.
    BattlePlunderData* battleData() const {
        return _plunderData ? _plunderData->battleData() : nullptr;
    }
    UIStarScoreBar* starScoreBar() const { return _starScoreBar.get(); }
    ScreenWorldPlunderUIUserPanel* uiUserPanel() const { return _uiUserPanel.get(); }
    ScreenWorldUICountdownTimer* countdownTimer() const { return _countdownTimer.get(); }

    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;
    void DisableInput() override;
    void SetWorldEndedStatus() override;

    // The one handler here that a derived battle can override; the subscription calls it through
    // this screen, so an override takes effect.
    virtual void UnitControllerPlayerKilledHandler(WorldUnitUser* playerUnit);
    void UnitControllerNpcSpawnedHandler(WorldUnitNpc* npcUnit);
    void UnitControllerNpcKilledHandler(WorldUnitNpc* npcUnit);
    void ItemControllerItemCollectedHandler(WorldUnitUser* unitUser, const ItemInfo* itemInfo);
    void CountdownTimerExpiredHandler();

    static void Reflect(engine::Reflector<ScreenWorldPlunder>& r) {
        r.Name("ScreenWorldPlunder").Base<ScreenWorld>();
    }

protected:
    void Awake() override;
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    // Kept beside the base's pointer, which is private and has the general type.
    std::shared_ptr<ScreenWorldPlunderInitialiseData> _plunderData;
    engine::Ref<UIStarScoreBar> _starScoreBar;
    engine::Ref<ScreenWorldPlunderUIUserPanel> _uiUserPanel;
    engine::Ref<ScreenWorldUICountdownTimer> _countdownTimer;
    // Each subscription is tied to this screen and is reset in Unload before the base unloads.
    engine::ScopedSubscription<WorldUnitUser*> _playerKilled;
    engine::ScopedSubscription<WorldUnitNpc*> _npcSpawned, _npcKilled;
    engine::ScopedSubscription<WorldUnitUser*, const ItemInfo*> _itemCollected;
    engine::ScopedSubscription<> _countdownExpired;
};

}  // namespace varnholt
