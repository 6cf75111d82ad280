/*
 * Runs the game's state changes and announces each to two events that outlive the manager. A
 * listener to the first still reads the old state from State(), and a listener to the second reads
 * the new one.
 */
#include "retired/template/GameManager.h"

#include "engine/assets/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/scene/Time.h"

namespace retired {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

// The two events share a type, so a struct holds them apart within PerRun.
struct StateEvents {
    engine::Event<GameState> before;
    engine::Event<GameState> after;
};

} // namespace

engine::Event<GameState>& GameManager::OnBeforeStateChanged() {
    return engine::PerRun<StateEvents>().before;
}

engine::Event<GameState>& GameManager::OnAfterStateChanged() {
    return engine::PerRun<StateEvents>().after;
}

void GameManager::ChangeState(GameState newState) {
    OnBeforeStateChanged().Invoke(newState);
    _state = newState;

    const std::string_view name = engine::EnumName(newState);
    if (name.empty()) {
        throw std::out_of_range("newState");
    }

    OnAfterStateChanged().Invoke(newState);
    engine::LogInfo("<color=green>New state: {}</color>", name);
}

void GameManager::OnFirstFrame() {
    engine::Time::SetTargetFrameRate(FRAMES_PER_SECOND);
    // Waits for the first frame, so that screens which subscribe in OnEnable hear of the main
    // menu.
    ChangeState(GameState::MainMenu);
}

} // namespace retired
