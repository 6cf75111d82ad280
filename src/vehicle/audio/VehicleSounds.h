#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace vehicle {

/// Where on the vehicle a sound comes from, and how far it carries, in metres.
struct SoundPlacement {
    engine::Vec3 localPosition;
    float minDistance = 10;
    float maxDistance = 100;
    float maxVolume = 1;
};
BOOST_DESCRIBE_STRUCT(SoundPlacement, (), (localPosition, minDistance, maxDistance, maxVolume))

/// One of the clips is drawn each time that the sound starts. With none it is never heard.
struct VehicleSound : SoundPlacement {
    std::vector<engine::AudioClip> audioClips;
};
BOOST_DESCRIBE_STRUCT(VehicleSound, (SoundPlacement), (audioClips))

struct ReverseSound : VehicleSound {
    float minPitch = 0.8F;
    float maxPitch = 1;
};
BOOST_DESCRIBE_STRUCT(ReverseSound, (VehicleSound), (minPitch, maxPitch))

/// One layer of the engine's note: a loop with the throttle open and one with it closed.
struct EngineSound : SoundPlacement {
    EngineSound() : SoundPlacement{{0, 0, 1.5F}, 10, 200} {}

    /// Swells from minRPM to maxRPM, and dies away over as many revolutions again.
    [[nodiscard]] float VolumeAt(float rpm) const {
        const float swell =
            engine::Lerp(minVolume, maxVolume, engine::InverseLerp(minRPM, maxRPM, rpm));
        return swell * (1 - engine::InverseLerp(maxRPM, 2 * maxRPM - minRPM, rpm));
    }

    engine::AudioClip audioClipOn;
    engine::AudioClip audioClipOff;

    // At a standstill and at the engine's highest revolutions.
    float minPitch = 0.1F;
    float maxPitch = 1;

    float minRPM = 600;
    float maxRPM = 8000;
    float minVolume = 0;
};
BOOST_DESCRIBE_STRUCT(EngineSound, (SoundPlacement),
                      (audioClipOn, audioClipOff, minPitch, maxPitch, minRPM, maxRPM, minVolume))

/// All that a vehicle sounds like, but for its tyres' skids, which depend on the ground.
struct AudioSpec {
    std::vector<EngineSound> engineSounds;
    VehicleSound engineStart{{{0, 0, 1.5F}}};
    VehicleSound gearboxSound{{.minDistance = 1, .maxDistance = 10}};
    VehicleSound crashSound;
    ReverseSound reverseSound;
    VehicleSound windSound{{.maxVolume = 0.1F}};
    VehicleSound brakeSound{{.maxVolume = 0.25F}};
    VehicleSound nosSound;
    VehicleSound turboSound{{{0, 0, 1.5F}}};
    VehicleSound exhaustFlameSound{{{0, -0.5F, -2}}};
    VehicleSound blowSound{{{0, 0, -1.5F}, 1, 20, 0.2F}};
    VehicleSound wheelDeflateSound{{{0, 0, 1}, 5, 50}};
    VehicleSound wheelInflateSound{{.minDistance = 5, .maxDistance = 50}};
    VehicleSound wheelFlatSound{{.minDistance = 1, .maxDistance = 15}};
};
BOOST_DESCRIBE_STRUCT(AudioSpec, (),
                      (engineSounds, engineStart, gearboxSound, crashSound, reverseSound, windSound,
                       brakeSound, nosSound, turboSound, exhaustFlameSound, blowSound,
                       wheelDeflateSound, wheelInflateSound, wheelFlatSound))

} // namespace vehicle
