/*
 * A click starts or stops the wait for a key, and while it lasts each frame looks for one to store
 * as the binding's override. Listen sets the waiting flag and refreshes the label together, so the
 * two agree. The binding is looked up again at each use, and a row that names none can neither
 * wait nor store anything.
 */
#include "vehicle/ui/Drovik_UI_RebindInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "vehicle/input/Drovik_InputActions.h"
#include "vehicle/services/Drovik_Settings.h"

namespace vehicle {

void Drovik_UI_RebindInput::OnClick() {
    Listen(!_isListening);
}

void Drovik_UI_RebindInput::ResetToDefault() {
    // Takes the same route as a captured key, so a reset is saved under the same setting and also
    // ends a wait in progress.
    Override("");
}

void Drovik_UI_RebindInput::OnFrame() {
    if (!_isListening) {
        return;
    }

    const auto& input = engine::PerRun<engine::Input>();
    // Tested before the general case, which would otherwise store Escape as the new key.
    if (input.WasKeyPressed("Escape")) {
        Listen(false);
    } else if (std::string key = input.PressedKey(); !key.empty()) {
        Override(std::move(key));
    }
}

engine::InputBinding* Drovik_UI_RebindInput::Binding() const {
    auto& actions = Drovik_InputActions::Instance().actions;
    const auto action = std::ranges::find(actions, actionName, &engine::InputAction::name);
    // The end test has to come first, as action may be read only after it. With two bindings,
    // indexes 0 and 1 pass and 2 does not.
    const bool exists =
        action != actions.end() && bindingIndex >= 0 && bindingIndex < std::ssize(action->bindings);
    return exists ? &action->bindings[bindingIndex] : nullptr;
}

void Drovik_UI_RebindInput::Override(std::string path) {
    engine::InputBinding* binding = Binding();
    if (binding == nullptr) {
        return;
    }

    binding->overridePath = std::move(path);
    if (Drovik_Settings::Instance().autoSaveLoadInputRebind) {
        Drovik_RebindSaveLoad::Save();
    }
    // Comes after the path is stored, so that the label shows the new key.
    Listen(false);
}

void Drovik_UI_RebindInput::Listen(bool isListening) {
    const engine::InputBinding* binding = Binding();
    _isListening = isListening && binding != nullptr;

    if (binding != nullptr && bindingText) {
        bindingText->text = _isListening ? "Waiting for input..." : binding->EffectivePath();
    }
}

void Drovik_UI_RebindInputReset::OnClick() {
    for (const auto& row : rebindInputs) {
        if (row) {
            row->ResetToDefault();
        }
    }
}

} // namespace vehicle
