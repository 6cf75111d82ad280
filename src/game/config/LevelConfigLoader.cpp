/*
 * Resolves a project index to its config and remembers the result. Load takes the index from the
 * save, while GetCached goes there only when nothing is remembered yet.
 */
#include "game/config/LevelConfigLoader.h"

#include <algorithm>

#include "game/progress/CarSavable.h"

namespace game {

LevelConfigLoader::LevelConfigLoader(const LevelsGroup& levelsGroup,
                                     core::ISaveService& saveService)
    : _levelsGroup(levelsGroup), _saveService(saveService) {}

const LevelConfig& LevelConfigLoader::Load() {
    return Get(_saveService.GetData<CarSavable>().Value().selectedCarIndex);
}

const LevelConfig& LevelConfigLoader::Get(int index) {
    // With three projects, 7 becomes 2 and -1 becomes 0. The list must not be empty, or clamp's
    // bounds would cross; LevelsGroup::AfterRead rejects such a list.
    const int project = std::clamp(index, 0, GetMaxProjects() - 1);
    _cachedLevelConfig = &*_levelsGroup.list[static_cast<std::size_t>(project)];
    return *_cachedLevelConfig;
}

const LevelConfig& LevelConfigLoader::GetCached() {
    return _cachedLevelConfig != nullptr ? *_cachedLevelConfig : Load();
}

void LevelLoaderInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*levelsGroup);
    container.Bind<LevelConfigLoader>();
}

} // namespace game
