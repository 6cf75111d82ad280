#pragma once

#include <memory>

#include "engine/scene/Event.h"

namespace engine {

/// The device's vibration motor: `PerRun<Rumble>()`. Until it is opened, and on a device that has
/// none, a pulse does nothing.
class Rumble {
public:
    Rumble();
    ~Rumble();

    void Open();

    /// `strength` runs from 0 to 1.
    void Pulse(float strength, float seconds);

    /// Every pulse with its strength, felt or not.
    Event<float> OnPulse;

private:
    struct Motor;
    std::unique_ptr<Motor> _motor;
};

} // namespace engine
