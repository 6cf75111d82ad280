/*
 * Steps a 64-bit state and scrambles it, so the seed fixes the whole sequence. Every draw goes
 * through Next and moves the state, so an added draw shifts all later ones.
 */
#include "engine/scene/Random.h"

#include "engine/scene/Runtime.h"

namespace engine {

float Chance::Value() {
    constexpr std::uint32_t LARGEST_24_BITS = 0xFFFFFF;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() & LARGEST_24_BITS) / LARGEST_24_BITS;
}

float Chance::Range(float low, float high) {
    return Lerp(low, high, Value());
}

int Chance::Range(int low, int high) {
    // The fraction stays below 1, so Range(0, 4) gives 0 to 3. The span is a double because high -
    // low can overflow an int.
    const double fraction = Next() / 0x1p32;
    return static_cast<int>(low + std::trunc(fraction * (static_cast<double>(high) - low)));
}

Vec3 Chance::InsideUnitSphere() {
    while (true) {
        // Braces evaluate left to right, which fixes which draw becomes x.
        const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

// SplitMix64: the standard library's distributions differ between platforms.
std::uint32_t Chance::Next() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

Chance& Random() {
    return PerRun<Chance>();
}

} // namespace engine
