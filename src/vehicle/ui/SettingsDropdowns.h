#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vehicle {

/// Ties the Dropdown on the same object to a setting, which it shows whenever it is enabled.
class SettingsDropdown : public engine::Component {
protected:
    void OnCreate() override;
    void Show() const;

private:
    void OnEnable() override { Show(); }

    /// Nothing while there is no such setting to show.
    [[nodiscard]] virtual std::optional<int> Current() const = 0;
    virtual void Select(int entry) = 0;
};

/// On, off.
class Drovik_UI_SetAudio final : public SettingsDropdown {
private:
    [[nodiscard]] std::optional<int> Current() const override;
    void Select(int entry) override;
};

/// The quality levels, the lowest first.
class Drovik_UI_SetQuality final : public SettingsDropdown {
private:
    [[nodiscard]] std::optional<int> Current() const override;
    void Select(int entry) override;
};

/// The settings' behaviour presets.
class Drovik_UI_SetBehaviorType final : public SettingsDropdown {
private:
    [[nodiscard]] std::optional<int> Current() const override;
    void Select(int entry) override;
};

/// The members of MobileController.
class Drovik_UI_SetMobileController final : public SettingsDropdown {
private:
    [[nodiscard]] std::optional<int> Current() const override;
    void Select(int entry) override;
};

/// The player's gearbox: automatic, automatic with a selector lever, manual.
class Drovik_UI_SetGearbox final : public SettingsDropdown {
private:
    void OnCreate() override;
    [[nodiscard]] std::optional<int> Current() const override;
    void Select(int entry) override;
};

} // namespace vehicle
