#pragma once

#include "engine/ui/Button.h"
#include "retired/template/GameManager.h"
#include "retired/template/UIElement.h"

namespace retired {

/// Shows the screen that belongs to the game's state.
class UIController final : public engine::Component {
public:
    engine::Handle<UIElement> mainMenu;
    engine::Handle<UIElement> mainGame;
    engine::Handle<UIElement> victoryScreen;
    engine::Handle<UIElement> defeatScreen;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchScreens(GameState gameState);
};

/// Its button starts the game.
class MainMenuUI final : public UIElement {
public:
    engine::Handle<engine::Button> playButton;

private:
    void OnFirstFrame() override;
};

class InGameUI final : public UIElement {};

/// The two closing screens leave it to their scene to say what their buttons do.
class VictoryScreen final : public UIElement {
public:
    engine::Handle<engine::Button> nextLevelButton;
};

class DefeatScreen final : public UIElement {
public:
    engine::Handle<engine::Button> restartLevelButton;
};

} // namespace retired
