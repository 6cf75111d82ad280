#pragma once

namespace vehicle {

/// What a vehicle's parts were doing when this frame began. The root rewrites it every frame; it is
/// there to be read. Speeds are in km/h, torques in N·m.
struct VehicleState {
    float engineRPM = 0;
    float minEngineRPM = 800;
    float maxEngineRPM = 8000;

    /// 0 is first gear.
    int currentGear = 0;
    float currentGearRatio = 1;
    float lastGearRatio = 1;
    float differentialRatio = 1;

    /// Negative when rolling backwards.
    float speed = 0;

    /// The speed that the powered wheels' revolutions correspond to.
    float wheelRPM2Speed = 0;

    /// The speed in top gear at the highest revolutions.
    float maximumSpeed = 0;

    /// The revolutions that the powered wheels impose on the engine through the driveline.
    float tractionWheelRPM2EngineRPM = 0;

    /// The speed that the engine's revolutions give in the current gear.
    float targetWheelSpeedForCurrentGear = 0;

    float producedEngineTorque = 0;
    float producedGearboxTorque = 0;
    float producedDifferentialTorque = 0;

    /// -1 while the gearbox is in reverse, else 1.
    int direction = 1;
    bool engineStarting = false;
    bool engineRunning = false;
    bool shiftingNow = false;
    bool NGearNow = false;
    bool reversingNow = false;

    /// Of the front axle, in degrees.
    float steerAngle = 0;

    // The inputs as the vehicle applies them.
    float fuelInput_V = 0;
    float throttleInput_V = 0;
    float brakeInput_V = 0;
    float steerInput_V = 0;
    float handbrakeInput_V = 0;
    float clutchInput_V = 0;
    float gearInput_V = 0;
    float nosInput_V = 0;

    // The inputs as the player gives them.
    float throttleInput_P = 0;
    float brakeInput_P = 0;
    float steerInput_P = 0;
    float handbrakeInput_P = 0;
    float clutchInput_P = 0;
    float nosInput_P = 0;

    bool lowBeamLights = false;
    bool highBeamLights = false;
    bool indicatorsLeftLights = false;
    bool indicatorsRightLights = false;
    bool indicatorsAllLights = false;
};

} // namespace vehicle
