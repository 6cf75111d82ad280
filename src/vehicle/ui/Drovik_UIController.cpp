/*
 * Turns a held pointer into a gradual input: at the default rate of 5, a frame of 0.02 s moves it
 * by 0.1, so full travel takes 0.2 s.
 */
#include "vehicle/ui/Drovik_UIController.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace vehicle {

void Drovik_UIController::OnCreate() {
    button = Object().Get<engine::Button>();
}

void Drovik_UIController::OnFrame() {
    // The press is dropped too, so the pedal has to be pressed anew afterwards.
    if (button && !button->IsInteractable()) {
        Reset();
        return;
    }

    input = engine::Clamp01(input + engine::Time::Delta() * (isPressing ? sensitivity : -gravity));
}

void Drovik_UIController::Reset() {
    input = 0;
    isPressing = false;
}

} // namespace vehicle
