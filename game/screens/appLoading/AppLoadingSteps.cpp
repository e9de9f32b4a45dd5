#include "game/screens/appLoading/AppLoadingSteps.h"

#include "game/app/App.h"
#include "game/savedata/SaveDataController.h"

namespace varnholt {

void AppLoadingSteps::AddDefinitionStep(std::string name, std::function<void()> run) {
    _definitionSteps.push_back({std::move(name), std::move(run)});
}
void AppLoadingSteps::AddAppDataStep(std::string name, std::function<void()> run) {
    _appDataSteps.push_back({std::move(name), std::move(run)});
}
void AppLoadingSteps::AddPlayerDataStep(std::string name, std::function<void()> run) {
    _playerDataSteps.push_back({std::move(name), std::move(run)});
}
void AppLoadingSteps::SetPolicyAcceptance(std::function<bool()> isAccepted,
                                          std::function<void()> accept) {
    _isPolicyAccepted = std::move(isAccepted);
    _acceptPolicy = std::move(accept);
}
void AppLoadingSteps::SetFirstBattleScreen(std::function<AppLoadingNextScreen()> nextBattle) {
    _firstBattle = std::move(nextBattle);
}
void AppLoadingSteps::Clear() {
    _definitionSteps.clear();
    _appDataSteps.clear();
    _playerDataSteps.clear();
    _isPolicyAccepted = nullptr;
    _acceptPolicy = nullptr;
    _firstBattle = nullptr;
}

bool AppLoadingSteps::IsPolicyAccepted() {
    if (_isPolicyAccepted) return _isPolicyAccepted();
    SaveDataController* saveData = App::saveData();
    UserSaveData* user = saveData ? saveData->user() : nullptr;
    return user && user->IsPolicyAccepted(eUserPolicyType::PrivacyPolicy);
}

void AppLoadingSteps::AcceptPolicy() {
    if (_acceptPolicy) {
        _acceptPolicy();
        return;
    }
    SaveDataController* saveData = App::saveData();
    if (UserSaveData* user = saveData ? saveData->user() : nullptr) {
        user->AcceptPolicy(eUserPolicyType::PrivacyPolicy);
        user->MarkForSave();
    }
}

std::optional<AppLoadingNextScreen> AppLoadingSteps::FirstBattleScreen() {
    if (!_firstBattle) return std::nullopt;
    return _firstBattle();
}

}  // namespace varnholt
