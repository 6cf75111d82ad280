#pragma once

#include <boost/describe/enum.hpp>

#include "core/library/Singleton.h"

namespace retired {

enum class GameState { None, LoadingMainMenu, MainMenu, SettingsMenu, Game, Victory, Defeat };
BOOST_DESCRIBE_ENUM(GameState, None, LoadingMainMenu, MainMenu, SettingsMenu, Game, Victory, Defeat)

/// The state machine of a one-scene game. It opens the main menu on its first frame.
class GameManager final : public core::StaticInstance<GameManager> {
public:
    /// Both last for the run, so they can be subscribed to before the manager wakes.
    [[nodiscard]] static engine::Event<GameState>& OnBeforeStateChanged();
    [[nodiscard]] static engine::Event<GameState>& OnAfterStateChanged();

    [[nodiscard]] GameState State() const { return _state; }

    /// Throws std::out_of_range for a value that is no state.
    void ChangeState(GameState newState);

private:
    void OnFirstFrame() override;

    GameState _state = GameState::None;
};

} // namespace retired
