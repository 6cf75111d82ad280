/*
 * Takes the boot scene from consent to the next scene. OnCreate starts CheckGDPR, which suspends
 * while the consent window is open and then calls LoadGame, so ads and analytics start after it.
 */
#include "app/Bootstrap.h"

#include "core/consent/UserConsentManager.h"

namespace app {

void Bootstrap::Construct(core::ISaveService& saveService, core::ISceneService& sceneService,
                          core::IAdsService& adsService,
                          core::IAnalyticsService& analyticsService) {
    _saveService = saveService;
    _sceneService = sceneService;
    _adsService = adsService;
    _analyticsService = analyticsService;
    // Must be set before OnCreate, because CheckGDPR reads it at once.
    _appSavable = &saveService.GetData<core::AppSavable>();
}

engine::Task<> Bootstrap::CheckGDPR() {
    if (!_appSavable->IsAcceptedGDPR) {
        // The answer is kept in our own record, so the manager is told to store nothing.
        auto consent = core::UserConsentManager::Instance().ShowGdprUI(true);
        co_await consent;
        _appSavable->IsAcceptedGDPR = true;
    }

    LoadGame();
}

void Bootstrap::LoadGame() {
    _adsService->Init();
    _analyticsService->Init();

    if (!_appSavable->IsFirstLoad) {
        _sceneService->SwitchScene(core::SceneKey::Idle);
        return;
    }

    _appSavable->IsFirstLoad = false;
    // Saves the whole record, including the consent flag set above.
    _saveService->SaveData(*_appSavable);
    _sceneService->SwitchScene(core::SceneKey::Slot);
}

} // namespace app
