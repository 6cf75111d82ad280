#pragma once

#include <cstdint>

namespace engine {

/// The three ways in which time passes.
enum class Clock {
    Scaled,   ///< Follows the time scale: slow in slow motion, still during a pause.
    Unscaled, ///< Ignores the time scale, but stands still while the game is frozen.
    Wall,     ///< Never stops; for what is shown over a frozen game.
};

/// The run's time, in seconds. The game reads no other clock, which keeps it repeatable.
class Time {
public:
    /// The length of a physics step until the game sets another.
    static constexpr float DEFAULT_PHYSICS_STEP = 0.02F;

    /// The length of this frame; inside a physics step the scaled one is PhysicsStep().
    [[nodiscard]] static float Delta(Clock clock = Clock::Scaled);
    [[nodiscard]] static float UnscaledDelta() { return Delta(Clock::Unscaled); }

    /// Since the run began.
    [[nodiscard]] static double Now(Clock clock = Clock::Scaled);
    [[nodiscard]] static std::int64_t FrameCount();

    /// A new scale applies from the next frame.
    [[nodiscard]] static float Scale();
    static void SetScale(float scale);

    /// Stops scaled and unscaled time alike and leaves the scale as it is.
    static void SetFrozen(bool isFrozen);
    [[nodiscard]] static bool IsFrozen();

    /// In seconds of scaled time.
    [[nodiscard]] static float PhysicsStep();

    /// From the next step on. Throws std::invalid_argument unless it is more than 0 and at most
    /// MAX_PHYSICS_STEP: a frame would never end its steps of 0 s, and long ones skip collisions.
    static void SetPhysicsStep(float seconds);
    static constexpr float MAX_PHYSICS_STEP = 0.1F;

    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    [[nodiscard]] static float PhysicsFraction();

    /// The rate at which a window shows frames.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace engine
