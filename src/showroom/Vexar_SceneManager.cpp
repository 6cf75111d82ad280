/*
 * Looks up the managers, cameras and panels of a highway scene by type. The accessors are static
 * and keep nothing in this class: each passes on what FindInstance returns, so a caller has to
 * expect null where the scene lacks the object. On creation the manager runs through those that
 * its `levelType` calls for, which has them found before their first use elsewhere.
 */
#include "showroom/Vexar_SceneManager.h"

#include "engine/ui/UiEvents.h"
#include "highway/camera/Vexar_Camera.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/road/Vexar_CurvedRoadManager.h"
#include "highway/road/Vexar_PathManager.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "showroom/menu/Vexar_Camera_Showroom.h"
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"
#include "showroom/run/Vexar_UI_GameOverPanel.h"
#include "showroom/run/Vexar_UI_GameplayPanel.h"
#include "vehicle/services/Drovik_SceneManager.h"

namespace showroom {

using engine::FindInstance;

// The results are dropped on purpose: the calls matter for what FindInstance remembers. A menu
// scene stops after its one manager, since the others belong to gameplay.
void Vexar_SceneManager::GetAllComponents() const {
    if (levelType == LevelType::MainMenu) {
        MainMenuManager();
        return;
    }

    GameplayManager();
    DrovikSceneManager();
    CurvedRoadManager();
    PathManager();
    TrafficManager();
    LaneManager();
    PlayerCamera();
}

highway::Vexar_GamePlayManager* Vexar_SceneManager::GameplayManager() {
    return FindInstance<highway::Vexar_GamePlayManager>();
}

highway::Vexar_CurvedRoadManager* Vexar_SceneManager::CurvedRoadManager() {
    return FindInstance<highway::Vexar_CurvedRoadManager>();
}

highway::Vexar_PathManager* Vexar_SceneManager::PathManager() {
    return FindInstance<highway::Vexar_PathManager>();
}

highway::Vexar_TrafficManager* Vexar_SceneManager::TrafficManager() {
    return FindInstance<highway::Vexar_TrafficManager>();
}

highway::Vexar_LaneManager* Vexar_SceneManager::LaneManager() {
    return FindInstance<highway::Vexar_LaneManager>();
}

highway::Vexar_Camera* Vexar_SceneManager::PlayerCamera() {
    return FindInstance<highway::Vexar_Camera>();
}

// The panels are not among the lookups of GetAllComponents, so each is first searched for when
// somebody asks for it.
Vexar_UI_GameplayPanel* Vexar_SceneManager::GameplayPanel() {
    return FindInstance<Vexar_UI_GameplayPanel>();
}

Vexar_UI_GameOverPanel* Vexar_SceneManager::GameoverPanel() {
    return FindInstance<Vexar_UI_GameOverPanel>();
}

Vexar_MainMenuManager* Vexar_SceneManager::MainMenuManager() {
    return FindInstance<Vexar_MainMenuManager>();
}

Vexar_UI_MainmenuPanel* Vexar_SceneManager::MainMenuPanel() {
    return FindInstance<Vexar_UI_MainmenuPanel>();
}

Vexar_Camera_Showroom* Vexar_SceneManager::ShowroomCamera() {
    return FindInstance<Vexar_Camera_Showroom>();
}

vehicle::Drovik_SceneManager* Vexar_SceneManager::DrovikSceneManager() {
    return FindInstance<vehicle::Drovik_SceneManager>();
}

// Comes from the run and not from a search of the scene, so it is a reference and needs no null
// check.
engine::UiEvents& Vexar_SceneManager::Event() {
    return engine::PerRun<engine::UiEvents>();
}

} // namespace showroom
