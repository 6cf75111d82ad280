/*
 * Turns state changes into screen changes. The play button asks the GameManager for the Game
 * state, whose second event comes back to SwitchScreens, which hides the menu and shows the game.
 */
#include "retired/template/UIController.h"

namespace retired {
namespace {

// Hiding a screen switches its object off, so it has to be switched on again before it is shown.
UIElement& Activated(const engine::Handle<UIElement>& screen) {
    screen->Object().SetActive(true);
    return *screen;
}

} // namespace

void UIController::OnEnable() {
    GameManager::OnAfterStateChanged().Subscribe(this, &UIController::SwitchScreens);
}

void UIController::OnDisable() {
    // The event lasts for the run and would otherwise keep a subscription from a disabled
    // controller.
    GameManager::OnAfterStateChanged().Unsubscribe(this);
}

void UIController::SwitchScreens(GameState gameState) {
    switch (gameState) {
        case GameState::None:
        case GameState::LoadingMainMenu:
            break;
        case GameState::MainMenu:
            Activated(mainMenu).Show();
            break;
        case GameState::SettingsMenu:
            // Settings has no screen here; the menu just makes way for it.
            mainMenu->HideInstantly();
            break;
        case GameState::Game:
            mainMenu->HideInstantly();
            Activated(mainGame).ShowInstantly();
            break;
        case GameState::Victory:
            mainGame->HideInstantly();
            Activated(victoryScreen).Show();
            break;
        case GameState::Defeat:
            mainGame->HideInstantly();
            Activated(defeatScreen).Show();
            break;
        default:
            throw std::out_of_range("gameState");
    }
}

void MainMenuUI::OnFirstFrame() {
    // The button is optional.
    if (playButton) {
        playButton->onClick.Subscribe(
            this, [] { GameManager::Instance()->ChangeState(GameState::Game); });
    }
}

} // namespace retired
