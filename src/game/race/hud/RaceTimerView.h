#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/race/RaceSceneService.h"

namespace game {

/// The race clock, and the flash of the seconds that a gate adds.
class RaceTimerView final : public engine::Component {
public:
    void Construct(RaceSceneService& raceSceneService);

    /// Minutes and seconds, to the nearest second: "02:06".
    [[nodiscard]] static std::string FormatClock(float seconds);

    engine::Handle<engine::Text> timerValue;

    /// Plays its animation each time it is switched on.
    engine::Handle<engine::SceneObject> timerValueChangedVisualsAnimator;
    engine::Handle<engine::Text> timerValueChangedVisualsText;

private:
    void ShowTimeLeft(float seconds);
    void DisplayVisuals(int addedSeconds);
};

} // namespace game
