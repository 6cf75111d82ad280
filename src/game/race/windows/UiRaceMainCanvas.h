#pragma once

#include "core/windows/UiBaseMainCanvas.h"
#include "game/race/RaceSceneService.h"

namespace game {

/// Switches between the race's HUD, lose window and win window.
class UiRaceMainCanvas final : public core::UiBaseMainCanvas {
public:
    void Construct(RaceSceneService& raceSceneService);

    void ShowHud();
    void ShowWin();
    void ShowLoose();

private:
    void ListenForOutcome();
    void StopListeningForOutcome();

    engine::Handle<RaceSceneService> _raceSceneService;
};

} // namespace game
