/*
 * Shows the pause menu and freezes time and sound while the game is paused. The buttons pass their
 * requests on, and the menu itself changes on the OnPaused and OnResumed events, which both lead
 * to SetPaused.
 */
#include "showroom/options/Vexar_UI_OptionsManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "highway/camera/Vexar_Camera.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/profile/Vexar_API.h"

namespace showroom {

using highway::Vexar_Events;

void Vexar_UI_OptionsManager::ResumeGame() {
    highway::Vexar_GamePlayManager::Instance()->Paused();
}

void Vexar_UI_OptionsManager::RestartGame() {
    highway::Vexar_API::RestartGame();
}

void Vexar_UI_OptionsManager::MainMenu() {
    highway::Vexar_API::MainMenu();
}

void Vexar_UI_OptionsManager::ChangeCamera() {
    // In a scene without such a camera the button does nothing.
    if (auto* camera = engine::FindComponent<highway::Vexar_Camera>()) {
        camera->ChangeCameraMode();
    }
}

// The options take the place of the pause buttons, and closing them brings the buttons back.
void Vexar_UI_OptionsManager::OptionsMenu(bool open) const {
    optionsMenu->SetActive(open);
    pausedButtons->SetActive(!open);
}

void Vexar_UI_OptionsManager::OnEnable() {
    Vexar_Events::Instance().OnPaused.Subscribe(this, [this] { SetPaused(true); });
    Vexar_Events::Instance().OnResumed.Subscribe(this, [this] { SetPaused(false); });
    restartButton->SetActive(true);
}

// The handlers capture this object, so they must not outlast its being enabled.
void Vexar_UI_OptionsManager::OnDisable() {
    Vexar_Events::Instance().OnPaused.Unsubscribe(this);
    Vexar_Events::Instance().OnResumed.Unsubscribe(this);
}

void Vexar_UI_OptionsManager::SetPaused(bool isPaused) const {
    pausedMenu->SetActive(isPaused);
    pausedButtons->SetActive(isPaused);
    engine::PerRun<engine::Audio>().listenerPaused = isPaused;
    // A scale of 0 stops scaled time. Resuming sets 1, whatever the scale was before the pause.
    engine::Time::SetScale(isPaused ? 0 : 1);
}

} // namespace showroom
