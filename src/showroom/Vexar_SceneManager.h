#pragma once

#include "highway/scene/Vexar_Singleton.h"

namespace engine {
class UiEvents;
}

namespace vehicle {
class Drovik_SceneManager;
}

namespace highway {
class Vexar_Camera;
class Vexar_CurvedRoadManager;
class Vexar_GamePlayManager;
class Vexar_LaneManager;
class Vexar_PathManager;
class Vexar_TrafficManager;
} // namespace highway

namespace showroom {

class Vexar_Camera_Showroom;
class Vexar_MainMenuManager;
class Vexar_UI_GameOverPanel;
class Vexar_UI_GameplayPanel;
class Vexar_UI_MainmenuPanel;

/// One place from which to reach a highway scene's managers and panels. Each is remembered while
/// it lives; one that the scene lacks is null, and is looked for again the next time.
class Vexar_SceneManager final : public highway::Vexar_Singleton<Vexar_SceneManager> {
public:
    enum class LevelType { MainMenu, Gameplay };

    /// Looks up the managers that a scene of `levelType` has.
    void GetAllComponents() const;

    static highway::Vexar_GamePlayManager* GameplayManager();
    static highway::Vexar_CurvedRoadManager* CurvedRoadManager();
    static highway::Vexar_PathManager* PathManager();
    static highway::Vexar_TrafficManager* TrafficManager();
    static highway::Vexar_LaneManager* LaneManager();
    static highway::Vexar_Camera* PlayerCamera();
    static Vexar_UI_GameplayPanel* GameplayPanel();
    static Vexar_UI_GameOverPanel* GameoverPanel();
    static Vexar_MainMenuManager* MainMenuManager();
    static Vexar_UI_MainmenuPanel* MainMenuPanel();
    static Vexar_Camera_Showroom* ShowroomCamera();
    static vehicle::Drovik_SceneManager* DrovikSceneManager();

    /// The run has one, whatever the scene.
    static engine::UiEvents& Event();

    LevelType levelType = LevelType::Gameplay;

private:
    void OnCreate() override { GetAllComponents(); }
};

} // namespace showroom
