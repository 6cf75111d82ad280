#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Turns wall time into the frames and physics steps that Time reports.
class FrameClock {
public:
    void BeginFrame(double seconds);

    /// Enters the next physics step of this frame; false when there is none left.
    [[nodiscard]] bool BeginPhysicsStep();

private:
    friend class Time;

    std::array<double, 3> _delta{};
    std::array<double, 3> _now{};
    std::int64_t _frameCount = 0;
    double _unsimulated = 0;
    double _physicsStep = 0.02; ///< Time::DEFAULT_PHYSICS_STEP, to the microsecond.
    float _scale = 1;
    bool _isFrozen = false;
    bool _inPhysicsStep = false;
    int _targetFrameRate = 60;
};

} // namespace engine
