/*
 * Answers whether an action is active from its bindings and the state in Input, and stores the
 * player's rebinding as JSON. Each binding's effective path names a mouse button, a mouse axis or
 * a key, and is looked up anew on each query. Input has to have begun its frame first, since the
 * pressed and released answers rest on its changes in this frame.
 */
#include "engine/input/InputActions.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/assets/Serialization.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {

/// A binding is known by its action and its own path, which outlast a reordering of the config.
struct SavedOverride {
    std::string action;
    std::string path;
    std::string overridePath;
};
// Only members listed here are described to the serializer, so a new field has to be added to the
// list as well.
BOOST_DESCRIBE_STRUCT(SavedOverride, (), (action, path, overridePath))

struct SavedOverrides {
    std::vector<SavedOverride> bindings;
};
BOOST_DESCRIBE_STRUCT(SavedOverrides, (), (bindings))

std::optional<MouseButton> ButtonOf(std::string_view path) {
    if (path == "Mouse Left") {
        return MouseButton::Left;
    }
    if (path == "Mouse Right") {
        return MouseButton::Right;
    }
    if (path == "Mouse Middle") {
        return MouseButton::Middle;
    }
    // Any other path is taken for a key name. Unlike key names, the button names above must match
    // in case.
    return std::nullopt;
}

bool IsHeld(const InputBinding& binding) {
    const Input& input = PerRun<Input>();
    const auto button = ButtonOf(binding.EffectivePath());
    return button ? input.IsMouseHeld(*button) : input.IsKeyHeld(binding.EffectivePath());
}

bool WasHeldBefore(const InputBinding& binding) {
    const Input& input = PerRun<Input>();
    const std::string& path = binding.EffectivePath();
    const auto button = ButtonOf(path);
    const bool hasChanged = button
                                ? input.WasMousePressed(*button) || input.WasMouseReleased(*button)
                                : input.WasKeyPressed(path) || input.WasKeyReleased(path);
    // A change in this frame means the state before was the opposite: held now and changed gives
    // not held before. This relies on Input allowing one change per frame.
    return IsHeld(binding) != hasChanged;
}

} // namespace

float InputAction::Value() const {
    const Vec2 pointer = PerRun<Input>().PointerDelta();

    float keys = 0;
    float motion = 0;
    for (const InputBinding& binding : bindings) {
        // The axes are tested first, or they would be looked up as keys.
        if (binding.EffectivePath() == "Mouse X") {
            motion += pointer.x * binding.scale;
        } else if (binding.EffectivePath() == "Mouse Y") {
            motion += pointer.y * binding.scale;
        } else if (IsHeld(binding)) {
            keys += binding.scale;
        }
    }
    // Only the keys are limited: two held bindings of scale 1 give 1, and scales of 1 and -1
    // cancel out. Motion is in pixels and may go beyond, so 12 pixels at scale 0.5 add 6.
    return Clamp(keys, -1, 1) + motion;
}

bool InputAction::WasPerformed() const {
    // The bindings act as one button: pressing a second while the first is held does not perform
    // the action again.
    return std::ranges::any_of(bindings, IsHeld) && std::ranges::none_of(bindings, WasHeldBefore);
}

bool InputAction::WasCanceled() const {
    // Likewise, only letting go of the last held binding cancels.
    return std::ranges::none_of(bindings, IsHeld) && std::ranges::any_of(bindings, WasHeldBefore);
}

void InputAction::RemoveOverrides() {
    for (InputBinding& binding : bindings) {
        binding.overridePath.clear();
    }
}

InputAction& InputActions::Find(std::string_view name) {
    const auto action = std::ranges::find(actions, name, &InputAction::name);
    if (action == actions.end()) {
        throw std::out_of_range(fmt::format("There is no input action named \"{}\"", name));
    }
    return *action;
}

std::string InputActions::SaveOverrides() const {
    SavedOverrides saved;
    for (const InputAction& action : actions) {
        for (const InputBinding& binding : action.bindings) {
            if (!binding.overridePath.empty()) {
                // The binding's own path is stored as well, because LoadOverrides finds the
                // binding by it.
                saved.bindings.push_back({action.name, binding.path, binding.overridePath});
            }
        }
    }
    return Serialize(saved, JsonDialect::Save).Compact();
}

void InputActions::LoadOverrides(std::string_view json) {
    SavedOverrides saved;
    try {
        FromSaveText(json, saved, "key bindings");
    } catch (const JsonError& error) {
        LogError("The stored key bindings cannot be read: {}", error.what());
        // Nothing has been assigned yet, so the present overrides stay.
        return;
    }

    for (InputAction& action : actions) {
        for (InputBinding& binding : action.bindings) {
            const auto match =
                std::ranges::find_if(saved.bindings, [&](const SavedOverride& entry) {
                    return entry.action == action.name && entry.path == binding.path;
                });
            // Loading replaces and does not merge: a binding without a saved entry loses its
            // override, and an entry that fits no binding is ignored.
            binding.overridePath = match != saved.bindings.end() ? match->overridePath : "";
        }
    }
}

} // namespace engine
