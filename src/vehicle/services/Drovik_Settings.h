#pragma once

#include <string>
#include <string_view>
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

    // What the scene manager sets for the whole run when it is made, each where its override is.
    bool overrideFPS = true;
    int maxFPS = 60;
    bool overrideFixedTimeStep = true;
    /// In seconds; at most engine::Time::MAX_PHYSICS_STEP.
    float fixedTimeStep = 0.02F;
    bool overrideAutoSyncTransforms = true;
    /// Whether queries see a collider that was moved since the last physics step where it now is.
    /// They always do: the engine keeps no copy of the world that could fall behind.
    bool autoSyncTransforms = true;

    /// In rad/s.
    float maxAngularVelocity = 6;

    /// Lays the selected preset over every vehicle.
    bool overrideBehavior = true;
    int behaviorSelectedIndex = 0;
    std::vector<BehaviorType> behaviorTypes;

    /// Derives the wheels' mass from the body's and has them simulated in sub-steps.
    bool useFixedWheelColliders = true;

    /// Opens the kit's telemetry window, the template TELEMETRY_TEMPLATE, in every scene.
    bool useTelemetry = false;
    static constexpr std::string_view TELEMETRY_TEMPLATE = "Drovik/Telemetry";

    /// Announces what each of the driver's commands did.
    bool useInputDebugger = false;

    /// Reads the rebindable actions, commands included, in place of the plain axes.
    bool useNewInputSystem = true;
    bool autoSaveLoadInputRebind = true;

    /// Reads the on-screen controls in place of the keys.
    bool mobileControllerEnabled = false;
    MobileController mobileController = MobileController::TouchScreen;

    /// How far a tilt of the phone would steer. The on-screen controls have no gyro yet.
    float gyroSensitivity = 2.5F;

    // Lamps of these kinds light the world by the vertex, which is cheaper than by the pixel. A
    // high beam keeps its own mode.
    bool useHeadLightsAsVertexLights = true;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;
    /// For lamps of any other kind. Every lamp of the kit is of one of the kinds above.
    bool useOtherLightsAsVertexLights = true;

    /// Puts vehicles and their wheels on the layers named here.
    bool setLayers = true;
    std::string DrovikLayer = "Drovik_Vehicle";
    std::string DrovikWheelColliderLayer = "Drovik_WheelCollider";
};
BOOST_DESCRIBE_STRUCT(Drovik_Settings, (),
                      (multithreading, overrideFPS, maxFPS, overrideFixedTimeStep, fixedTimeStep,
                       overrideAutoSyncTransforms, autoSyncTransforms, maxAngularVelocity,
                       overrideBehavior, behaviorSelectedIndex, behaviorTypes,
                       useFixedWheelColliders, useTelemetry, useInputDebugger, useNewInputSystem,
                       autoSaveLoadInputRebind, mobileControllerEnabled, mobileController,
                       gyroSensitivity, useHeadLightsAsVertexLights, useBrakeLightsAsVertexLights,
                       useReverseLightsAsVertexLights, useIndicatorLightsAsVertexLights,
                       useOtherLightsAsVertexLights, setLayers, DrovikLayer,
                       DrovikWheelColliderLayer))

} // namespace vehicle
