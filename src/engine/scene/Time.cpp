/*
 * Advances the run's three clocks once a frame and deals out scaled time in fixed physics steps.
 * BeginFrame adds to a backlog, BeginPhysicsStep takes one step at a time from it, and the static
 * getters read the same per-run FrameClock.
 */
#include "engine/scene/Time.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/FrameClock.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

/// After a longer stall the game goes on where it was instead of jumping ahead.
constexpr double LONGEST_FRAME = 0.25;
// Bounds the physics backlog: with steps of 0.02 s a frame runs at most 25 of them.
constexpr double LONGEST_CATCH_UP = 0.5;

// Sums of doubles can end a hair short of a whole step, which would then wait for another frame.
constexpr double ROUNDING = 1e-9;
constexpr double MICROSECONDS = 1e6;

} // namespace

void FrameClock::BeginFrame(double seconds) {
    // A stall of 0.4 s at scale 0.5 counts as 0.25 s of wall and unscaled time and 0.125 s of
    // scaled time.
    const double wall = std::min(seconds, LONGEST_FRAME);
    const double unscaled = _isFrozen ? 0 : wall;
    const double scaled = unscaled * _scale;

    // In the order of the Clock enumerators, which serve as indices here and in the getters.
    _delta = {scaled, unscaled, wall};
    for (std::size_t clock = 0; clock < _now.size(); ++clock) {
        _now[clock] += _delta[clock];
    }
    _unsimulated = std::min(_unsimulated + scaled, LONGEST_CATCH_UP);
    ++_frameCount;
}

bool FrameClock::BeginPhysicsStep() {
    // Call this until it returns false: only that clears the flag which makes Delta report the
    // physics step. A backlog of 0.05 s gives two steps of 0.02 s and leaves 0.01 s, a
    // PhysicsFraction of 0.5.
    _inPhysicsStep = _unsimulated + ROUNDING >= _physicsStep;
    if (_inPhysicsStep) {
        _unsimulated -= _physicsStep;
    }
    return _inPhysicsStep;
}

float Time::Delta(Clock clock) {
    const FrameClock& frame = PerRun<FrameClock>();
    if (frame._inPhysicsStep && clock == Clock::Scaled) {
        return PhysicsStep();
    }
    return static_cast<float>(frame._delta[static_cast<std::size_t>(clock)]);
}

double Time::Now(Clock clock) {
    return PerRun<FrameClock>()._now[static_cast<std::size_t>(clock)];
}

std::int64_t Time::FrameCount() {
    return PerRun<FrameClock>()._frameCount;
}

float Time::Scale() {
    return PerRun<FrameClock>()._scale;
}

void Time::SetScale(float scale) {
    PerRun<FrameClock>()._scale = std::max(scale, 0.0F);
}

void Time::SetFrozen(bool isFrozen) {
    PerRun<FrameClock>()._isFrozen = isFrozen;
}

bool Time::IsFrozen() {
    return PerRun<FrameClock>()._isFrozen;
}

float Time::PhysicsStep() {
    return static_cast<float>(PerRun<FrameClock>()._physicsStep);
}

void Time::SetPhysicsStep(float seconds) {
    // Negated as a whole so that NaN is refused too.
    if (!(seconds > 0 && seconds <= MAX_PHYSICS_STEP)) {
        throw std::invalid_argument(
            fmt::format("A physics step of {} s is not more than 0 and at most {} s", seconds,
                        MAX_PHYSICS_STEP));
    }

    // In whole microseconds, so that 0.02F is exactly the 0.02 s that frames are measured in.
    PerRun<FrameClock>()._physicsStep = std::round(seconds * MICROSECONDS) / MICROSECONDS;
}

float Time::PhysicsFraction() {
    const FrameClock& frame = PerRun<FrameClock>();
    // The rounding slack can leave the backlog slightly below 0, hence the clamp.
    return Clamp01(static_cast<float>(frame._unsimulated / frame._physicsStep));
}

int Time::TargetFrameRate() {
    return PerRun<FrameClock>()._targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    PerRun<FrameClock>()._targetFrameRate = framesPerSecond;
}

} // namespace engine
