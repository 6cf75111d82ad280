#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "highway/profile/IOptionsScreen.h"

namespace showroom {

/// The options screen. Its images are markers: each is shown while its choice is the stored one.
class Vexar_UIOptionsManager final : public engine::Component, public highway::IOptionsScreen {
public:
    /// Null in a scene that shows none.
    [[nodiscard]] static Vexar_UIOptionsManager* Instance();

    /// Shows the options as they are stored.
    void RefreshOptions() override;

    /// By the button's name: "Touchscreen", "Accelerometer", "SteeringWheel" or "Joystick".
    void SetControllerType(const engine::Button& button) const;
    /// By the button's name: "Low", "Med", "High" or "Ultra".
    void SetQuality(const engine::Button& button) const;

    static void SetMasterVolume(const engine::Slider& slider);
    static void SetMusicVolume(const engine::Slider& slider);
    static void SetDrawDistance(const engine::Slider& slider);

    // Both toggle.
    void SetShadows() const;
    void SetPP() const;

    static void QuitGame();

    engine::Handle<engine::Image> touch;
    engine::Handle<engine::Image> tilt;
    engine::Handle<engine::Image> steeringWheel;

    engine::Handle<engine::Image> low;
    engine::Handle<engine::Image> med;
    engine::Handle<engine::Image> high;
    engine::Handle<engine::Image> ultra;

    engine::Handle<engine::Image> shadows;
    engine::Handle<engine::SceneObject> shadowsOnText;
    engine::Handle<engine::SceneObject> shadowsOffText;

    engine::Handle<engine::Image> postProcessing;
    engine::Handle<engine::SceneObject> postProcessingOnText;
    engine::Handle<engine::SceneObject> postProcessingOffText;

    engine::Handle<engine::Slider> drawDistance;
    engine::Handle<engine::Slider> masterVolume;
    engine::Handle<engine::Slider> musicVolume;

private:
    void OnEnable() override { RefreshOptions(); }

    void EnableTargetControllerImage(int controllerIndex) const;
    void EnableTargetQualityImage(int qualityIndex) const;
    void ShowSwitches() const;
};

} // namespace showroom
