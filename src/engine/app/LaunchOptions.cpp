/*
 * Gives the default options a seed from the system's random source; the cast to int can make it
 * negative.
 */
#include "engine/app/LaunchOptions.h"

#include <random>

namespace engine {

LaunchOptions LaunchOptions::WithFreshSeed() {
    return {.seed = static_cast<int>(std::random_device()())};
}

} // namespace engine
