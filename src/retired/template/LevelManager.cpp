/*
 * Moves the stored place through the levels and loads scenes for it, at once or after a wait.
 */
#include "retired/template/LevelManager.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneLoader.h"

namespace retired {

void LevelManager::LoadLevel(int index) {
    engine::Scenes().Load(index);
}

void LevelManager::LoadNextLevel() {
    const int next = _level.Value() + 1;
    // With three levels, place 2 is followed by 0, while the total goes on counting.
    _level.SetValue(next < std::ssize(playableLevel) ? next : 0);
    _totalLevelsCompleted.SetValue(TotalLevels() + 1);
    LoadLevel(_level.Value());
}

void LoadingScene::OnFirstFrame() {
    const auto load = engine::Scenes().Load(LevelManager::Instance()->CurrentLevel());
    // Loading starts now; just the switch of scene is held back.
    load->allowSceneActivation = false;
    engine::CallAfter(this, secondsToLoad, [load] { load->allowSceneActivation = true; });
}

} // namespace retired
