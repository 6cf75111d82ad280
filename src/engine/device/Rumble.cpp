/*
 * Plays pulses on SDL's first haptic device and raises OnPulse for each, whether or not a motor is
 * open.
 */
#include "engine/device/Rumble.h"

#include <SDL.h>

namespace engine {

struct Rumble::Motor {
    ~Motor() {
        // Shutting the window's SDL down has then already closed the motor.
        if (SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
            SDL_HapticClose(haptic);
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    SDL_Haptic* haptic = nullptr;
};

Rumble::Rumble() = default;
Rumble::~Rumble() = default;

void Rumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }

    // The motor exists before its device is opened, so that the reset below also gives back the
    // subsystem.
    _motor = std::make_unique<Motor>();
    _motor->haptic = SDL_HapticOpen(0);
    if (_motor->haptic == nullptr || SDL_HapticRumbleInit(_motor->haptic) != 0) {
        _motor.reset();
    }
}

void Rumble::Pulse(float strength, float seconds) {
    if (_motor != nullptr) {
        // SDL counts in milliseconds: 0.25 seconds become 250.
        SDL_HapticRumblePlay(_motor->haptic, strength, static_cast<Uint32>(seconds * 1000));
    }
    OnPulse.Invoke(strength);
}

} // namespace engine
