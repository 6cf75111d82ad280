#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "vehicle/services/BehaviorType.h"
#include "vehicle/services/MobileController.h"

namespace vehicle {

/// The kit's settings, from config/vehicle/settings.json.
struct Drovik_Settings {
    /// The run's copy: a change to it lasts until the game ends.
    [[nodiscard]] static Drovik_Settings& Instance();

    /// Null unless overrideBehavior is set and the index names a preset.
    [[nodiscard]] const BehaviorType* SelectedBehaviorType() const;

    /// Allows work on other threads.
    bool multithreading = true;

    bool overrideFPS = true;
    int maxFPS = 60;

    /// In rad/s.
    float maxAngularVelocity = 6;

    /// Lays the selected preset over every vehicle.
    bool overrideBehavior = true;
    int behaviorSelectedIndex = 0;
    std::vector<BehaviorType> behaviorTypes;

    /// Derives the wheels' mass from the body's and has them simulated in sub-steps.
    bool useFixedWheelColliders = true;

    /// Announces what each of the driver's commands did.
    bool useInputDebugger = false;

    /// Reads the rebindable actions, commands included, in place of the plain axes.
    bool useNewInputSystem = true;
    bool autoSaveLoadInputRebind = true;

    /// Reads the on-screen controls in place of the keys.
    bool mobileControllerEnabled = false;
    MobileController mobileController = MobileController::TouchScreen;

    // Lamps of these kinds light the world by the vertex, which is cheaper than by the pixel.
    bool useHeadLightsAsVertexLights = false;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;

    /// Puts vehicles and their wheels on the layers named here.
    bool setLayers = true;
    std::string DrovikLayer = "Drovik_Vehicle";
    std::string DrovikWheelColliderLayer = "Drovik_WheelCollider";
};
BOOST_DESCRIBE_STRUCT(Drovik_Settings, (),
                      (multithreading, overrideFPS, maxFPS, maxAngularVelocity, overrideBehavior,
                       behaviorSelectedIndex, behaviorTypes, useFixedWheelColliders,
                       useInputDebugger, useNewInputSystem, autoSaveLoadInputRebind,
                       mobileControllerEnabled, mobileController, useHeadLightsAsVertexLights,
                       useBrakeLightsAsVertexLights, useReverseLightsAsVertexLights,
                       useIndicatorLightsAsVertexLights, setLayers, DrovikLayer,
                       DrovikWheelColliderLayer))

} // namespace vehicle
