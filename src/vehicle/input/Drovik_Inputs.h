#pragma once

#include "engine/math/Math.h"

namespace vehicle {

/// What a driver is doing. Steering runs from -1 (left) to 1 and the rest from 0 to 1; the vehicle
/// clamps what lies outside.
struct Drovik_Inputs {
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;

    /// Pointer motion, for cameras.
    engine::Vec2 mouseInput{0, 0};

    void Clear() { *this = {}; }
    void SetThrottle(float value) { throttleInput = value; }
};

} // namespace vehicle
