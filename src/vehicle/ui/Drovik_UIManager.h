#pragma once

#include "engine/scene/Find.h"

namespace vehicle {

/// Switches the kit's canvas between driving and customizing.
class Drovik_UIManager final : public engine::Component {
public:
    /// Null when the scene has none.
    [[nodiscard]] static Drovik_UIManager* Instance() {
        return engine::FindInstance<Drovik_UIManager>();
    }

    /// The player's vehicle is stopped, and held until the panel closes.
    void OpenCustomization() const;
    void CloseCustomization() const { SetCustomizing(false); }

    engine::Handle<engine::SceneObject> dashboard;
    engine::Handle<engine::SceneObject> customizationPanel;

    engine::Event<bool> OnCustomizingChanged;

private:
    void SetCustomizing(bool isCustomizing) const;
};

} // namespace vehicle
