// The first screen of every run: loads every definition table, then the application records,
// asks for the privacy policy when it has not been accepted, loads the player records, and
// replaces itself with the hub or, for a player who never completed a battle, the first battle.
#pragma once

#include "engine/assets/fwd.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

enum class eScreenAppLoadingState : int32_t {
    None = 0,
    LoadAppSaveData = 1,
    LoadInfos = 2,
    RequestPrivacyData = 3,
    LoadGameSaveSata = 4,
    Complete = 5,
};
inline std::span<const engine::EnumName<eScreenAppLoadingState>> EnumNames(eScreenAppLoadingState) {
    using E = eScreenAppLoadingState;
    static constexpr engine::EnumName<E> names[] = {{"None", E::None},
                                                    {"LoadAppSaveData", E::LoadAppSaveData},
                                                    {"LoadInfos", E::LoadInfos},
                                                    {"RequestPrivacyData", E::RequestPrivacyData},
                                                    {"LoadGameSaveSata", E::LoadGameSaveSata},
                                                    {"Complete", E::Complete}};
    return names;
}

class ScreenAppLoadingInitialiseData : public IScreenInitialiseData {
public:
    explicit ScreenAppLoadingInitialiseData(eScreenAppLoadingState state) : startingState(state) {}
    eScreenAppLoadingState startingState = eScreenAppLoadingState::None;
};

// Turns its object on real time, so it spins while loading stalls the game clock.
class ScreenAppLoadingSpinner : public engine::Component {
public:
    float degreesPerSecond = -240;
    static void Reflect(engine::Reflector<ScreenAppLoadingSpinner>& r);

protected:
    void Update() override;
};

class ScreenAppLoading : public ScreenBase {
public:
    eScreenType screenType() const override { return eScreenType::AppLoading; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;
    eScreenAppLoadingState currentState() const { return _currentState; }
    void ProgressState();

    static void Reflect(engine::Reflector<ScreenAppLoading>& r);

protected:
    void ActivatePost() override { ProgressState(); }
    void UncachePost() override { ProgressState(); }

private:
    void LoadDefinitions();
    void LoadAppData();
    void RequestPrivacy();
    void LoadPlayerData();
    void Complete();

    std::shared_ptr<ScreenAppLoadingInitialiseData> _initialiseData;
    eScreenAppLoadingState _currentState = eScreenAppLoadingState::None;
};

}  // namespace varnholt
