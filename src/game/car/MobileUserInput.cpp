/*
 * Turns touches or the mouse into presses and releases, polled once per tick. The base class keeps
 * the hold state and raises the events.
 */
#include "game/car/MobileUserInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiEvents.h"

namespace game {

void MobileUserInput::Tick() {
    const auto touches = engine::PerRun<engine::Input>().Touches();
    if (touches.empty()) {
        Release();
        return;
    }

    // Over the UI the hold state stays as it was; a finger lifted there is released in the first
    // tick without touches.
    if (engine::IsPointerOverUi()) {
        return;
    }

    if (touches.front().phase == engine::TouchPhase::Began) {
        Press();
    } else if (touches.front().phase == engine::TouchPhase::Ended) {
        Release();
    }
}

void EditorUserInput::Tick() {
    const engine::Input& input = engine::PerRun<engine::Input>();

    if (input.WasMousePressed() || input.IsMouseHeld()) {
        Press();
    } else if (input.WasMouseReleased()) {
        Release();
    }
}

} // namespace game
