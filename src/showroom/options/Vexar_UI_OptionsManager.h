#pragma once

#include "engine/scene/SceneObject.h"

namespace showroom {

/// The pause menu of a scored run. It is what stops time and sound when the run is paused.
class Vexar_UI_OptionsManager final : public engine::Component {
public:
    static void ResumeGame();
    static void RestartGame();
    static void MainMenu();
    static void ChangeCamera();

    /// Swaps the buttons for the options screen, or back.
    void OptionsMenu(bool open) const;

    engine::Handle<engine::SceneObject> pausedMenu;
    engine::Handle<engine::SceneObject> pausedButtons;
    engine::Handle<engine::SceneObject> optionsMenu;
    engine::Handle<engine::SceneObject> restartButton;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetPaused(bool isPaused) const;
};

} // namespace showroom
