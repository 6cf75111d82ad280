#pragma once

#include <vector>

#include "core/library/Singleton.h"
#include "core/save/SavableValue.h"
#include "retired/template/Constants.h"

namespace retired {

/// The stored place in a looping sequence of levels. Its three ways into a level each turn that
/// place into a different scene index; the scenes must be laid out to suit.
class LevelManager final : public core::PersistentSingleton<LevelManager> {
public:
    /// The scene after the place's entry in `playableLevel`.
    [[nodiscard]] int CurrentLevel() const { return playableLevel.at(_level.Value()) + 1; }
    [[nodiscard]] int TotalLevels() const { return _totalLevelsCompleted.Value(); }

    void LoadLevel(int index);

    /// Counts a completed level and loads the scene whose index is the next place itself.
    void LoadNextLevel();

    /// Loads the place's entry in `playableLevel`.
    void RestartLevel() { LoadLevel(playableLevel.at(_level.Value())); }

    /// Scene indices.
    std::vector<int> playableLevel;

private:
    core::SavableValue<int> _level{Constants::LEVEL};
    core::SavableValue<int> _totalLevelsCompleted{Constants::TOTAL_LEVEL};
};

/// Shows its own scene for a while, and then the LevelManager's current level.
class LoadingScene final : public engine::Component {
public:
    float secondsToLoad = 0;

private:
    void OnFirstFrame() override;
};

} // namespace retired
