#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A seeded generator whose draws are the same on every platform.
class Chance {
public:
    explicit Chance(std::uint64_t seed = 1) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value();

    /// From `low` to `high`, both included.
    float Range(float low, float high);

    /// From `low` up to but not including `high`; `low` when the two are equal.
    int Range(int low, int high);

    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The game's one source of chance: `Random().Range(0, 4)`. What only changes the picture draws
/// from a Chance of its own, so that drawing never changes the game.
[[nodiscard]] Chance& Random();

} // namespace engine
