#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace engine {

/// Ties one control to an action. Two with opposite scales make an axis.
struct InputBinding {
    /// The control in use: the player's choice, else the designer's.
    [[nodiscard]] const std::string& EffectivePath() const {
        return overridePath.empty() ? path : overridePath;
    }

    /// A key by its name ("W", "Left Shift"), "Mouse Left", "Mouse Right" or "Mouse Middle", or the
    /// pointer's motion in this frame: "Mouse X" and "Mouse Y".
    std::string path;
    float scale = 1;

    /// Empty unless the player has rebound it.
    std::string overridePath;
};
BOOST_DESCRIBE_STRUCT(InputBinding, (), (path, scale))

/// Something that the player can do, whichever controls are bound to it. It reads this frame's
/// Input and keeps no state.
struct InputAction {
    /// The sum of its controls' scaled values. Keys together count for at most 1 either way.
    [[nodiscard]] float Value() const;

    /// It began to be held in this frame.
    [[nodiscard]] bool WasPerformed() const;

    /// The last of its controls was let go in this frame.
    [[nodiscard]] bool WasCanceled() const;

    void RemoveOverrides();

    std::string name;
    std::vector<InputBinding> bindings;
};
BOOST_DESCRIBE_STRUCT(InputAction, (), (name, bindings))

/// A set of actions, as a config file lists them.
struct InputActions {
    /// Throws when there is no action of that name.
    [[nodiscard]] InputAction& Find(std::string_view name);

    /// What the player has rebound, as JSON text.
    [[nodiscard]] std::string SaveOverrides() const;

    /// Replaces all overrides with saved ones. Those of bindings that no longer exist are passed
    /// over; text that cannot be read is logged and changes nothing.
    void LoadOverrides(std::string_view json);

    std::vector<InputAction> actions;
};
BOOST_DESCRIBE_STRUCT(InputActions, (), (actions))

} // namespace engine
