/*
 * Turns the state of the vehicle into sound. Lasting sounds pass through Hold in every frame,
 * which makes their source when it is first needed and then only adjusts volume and pitch. Single
 * sounds pass through PlayOnce, which makes a source that destroys itself when it has finished.
 * Both put their sources in _allAudioSources, so that OnDisable can silence them together.
 * Collisions and tyre changes arrive as events, subscribed to in the first frame.
 */
#include "vehicle/audio/Drovik_Audio.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_OtherAddons.h"
#include "vehicle/audio/Drovik_AudioSource.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/visuals/Drovik_Exhausts.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

using engine::AudioSource;
using engine::Clamp01;
using engine::Lerp;

namespace {

// What it takes for a sound to be at its loudest.
constexpr float LOUDEST_REVERSE_KMH = -40;
constexpr float LOUDEST_WIND_KMH = 200;
constexpr float LOUDEST_BRAKE_WHEEL_RPM = 50;
constexpr float LOUDEST_FLAT_TYRE_RPM = 1000;
constexpr float LOUDEST_CRASH_IMPULSE = 20000;

constexpr float WIND_SHARE = 0.2F;

} // namespace

void Drovik_Audio::DeflateWheel() {
    PlayOnce("Deflate", wheelDeflateSound);
}

void Drovik_Audio::InflateWheel() {
    PlayOnce("Inflate", wheelInflateSound);
}

// Both lists must be emptied: Engine() sizes the layers by engineSounds and would make the sources
// again in the next frame.
void Drovik_Audio::DisableEngineSounds() {
    for (const EngineLayer& layer : _layers) {
        for (const Source& source : {layer.on, layer.off}) {
            if (source) {
                source->Object().Destroy();
            }
        }
    }
    _layers.clear();
    engineSounds.clear();
}

void Drovik_Audio::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Audio::OnFirstFrame() {
    Drovik_CarController& car = CarController();
    // Subscribed in the first frame rather than in Register, when the root may still be gathering
    // its parts.
    car.Rigid().OnCollisionEnter.Subscribe(this, &Drovik_Audio::Crash);
    car.OnWheelDeflated.Subscribe(this, &Drovik_Audio::DeflateWheel);
    car.OnWheelInflated.Subscribe(this, &Drovik_Audio::InflateWheel);
}

void Drovik_Audio::OnFrame() {
    Engine();
    Turbo();
    Gearbox();
    Brakes();
    FlatTyre();
    Exhaust();
    Wind();
}

void Drovik_Audio::OnDisable() {
    for (const Source& source : _allAudioSources) {
        // A single sound that has finished leaves an empty handle behind.
        if (source) {
            source->Stop();
        }
    }
}

void Drovik_Audio::Engine() {
    const Drovik_CarController& car = CarController();
    // The handle stays set until the sound has finished and its source is gone, so a long start
    // does not stack copies.
    if (car.engineStarting && !_start) {
        _start = PlayOnce("Engine Start", engineStart);
    }

    const float throttle = Clamp01(car.fuelInput_V);
    // Keeps one layer for each engine sound, even if the list changes while driving.
    _layers.resize(engineSounds.size());
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const EngineSound& sound = engineSounds[i];
        const float pitch = Lerp(sound.minPitch, sound.maxPitch, car.engineRPM / car.maxEngineRPM);
        const float volume = sound.VolumeAt(car.engineRPM);

        // The two clips share the volume by throttle: at a volume of 0.8 and a throttle of 0.25
        // the first gets 0.2 and the second 0.6.
        Hold(_layers[i].on, "Engine On", sound, sound.audioClipOn, volume * throttle, pitch);
        Hold(_layers[i].off, "Engine Off", sound, sound.audioClipOff, volume * (1 - throttle),
             pitch);
    }
}

void Drovik_Audio::Turbo() {
    const Drovik_Engine* motor = CarController().Engine();
    if (motor == nullptr) {
        return;
    }

    Hold(_turbo, "Turbo", turboSound,
         engine::InverseLerp(0, motor->maxTurboChargePsi, motor->turboChargePsi));
    // As with the starter, a new blow-off waits until the last one has ended.
    if (motor->turboBlowOut && !_blowOff) {
        _blowOff = PlayOnce("Blow Off", blowSound);
    }
}

void Drovik_Audio::Gearbox() {
    const Drovik_CarController& car = CarController();
    if (car.Gearbox() == nullptr) {
        return;
    }

    // The exchange stores the new gear while it returns the old one, so each change sounds once.
    if (std::exchange(_lastGear, car.currentGear) != car.currentGear) {
        PlayOnce("Gear", gearboxSound);
    }

    // At -20 km/h this is 0.5. Driving forwards makes it negative, which creates no source and
    // mutes one that exists.
    const float backwards = car.speed / LOUDEST_REVERSE_KMH;
    Hold(_reverse, "Reverse", reverseSound, backwards,
         Lerp(reverseSound.minPitch, reverseSound.maxPitch, backwards));
}

void Drovik_Audio::Brakes() {
    const Drovik_Axle* axle = CarController().FrontAxle();
    if (axle == nullptr || !axle->leftWheelCollider || !axle->rightWheelCollider) {
        return;
    }

    const engine::WheelCollider& left = axle->leftWheelCollider->WheelCollider();
    const engine::WheelCollider& right = axle->rightWheelCollider->WheelCollider();
    // Both wheels are measured against twice the axle's maximum: 1000 N·m on each, with a maximum
    // of 2000, gives 0.5.
    const float pressure =
        engine::InverseLerp(0, 2 * axle->maxBrakeTorque, left.brakeTorque + right.brakeTorque);
    // Brakes are silent on a standing wheel, however hard the pedal is pressed, and reach full
    // loudness from a mean of 50 rpm.
    const float spin = Clamp01((left.Rpm() + right.Rpm()) / 2 / LOUDEST_BRAKE_WHEEL_RPM);
    Hold(_brake, "Brake", brakeSound, pressure * spin);
}

void Drovik_Audio::FlatTyre() {
    const Drovik_CarController& car = CarController();
    const bool isFlat = std::ranges::any_of(
        car.AllWheelColliders(), [](const auto& wheel) { return wheel && wheel->deflated; });

    const float rumble = std::abs(car.tractionWheelRPM2EngineRPM) / LOUDEST_FLAT_TYRE_RPM;
    // Passing 0 rather than returning early lets a source that is already playing fall silent.
    Hold(_flat, "Flat Tyre", wheelFlatSound, isFlat && car.IsGrounded() ? rumble : 0);
}

void Drovik_Audio::Exhaust() {
    const Drovik_CarController& car = CarController();
    const Drovik_OtherAddons* addons = car.OtherAddonsManager();
    if (addons == nullptr) {
        return;
    }

    const Drovik_Exhausts* exhausts = addons->Exhausts();
    // Nitrous follows the applied input, not the state of the bottle, and goes unheard on a
    // vehicle without an add-on manager.
    Hold(_nos, "Nitrous", nosSound, car.nosInput_V);
    Hold(_pops, "Exhaust Flame", exhaustFlameSound,
         exhausts != nullptr && exhausts->IsPopping() ? 1 : 0);
}

void Drovik_Audio::Wind() {
    // At 100 km/h this gives 0.5 * 0.2 = 0.1 of the sound's own maximum volume.
    Hold(_wind, "Wind", windSound,
         Clamp01(CarController().AbsoluteSpeed() / LOUDEST_WIND_KMH) * WIND_SHARE);
}

void Drovik_Audio::Crash(const engine::Collision& collision) {
    // An impulse of 5000 plays at a quarter of the maximum volume; PlayOnce caps anything above 1.
    const float force = glm::length(collision.impulse) / LOUDEST_CRASH_IMPULSE;
    if (AudioSource* source = PlayOnce("Crash", crashSound, force)) {
        // Moves the source from its usual place on the vehicle to the point of impact.
        source->Object().SetPosition(collision.contacts.front().point);
    }
}

void Drovik_Audio::Hold(Source& source, const char* name, const SoundPlacement& placement,
                        const engine::AudioClip& clip, float volume, float pitch) {
    // No source is made for a sound without a clip or volume. Once made it is updated even at zero
    // volume, which is how a sound fades out.
    if (!source) {
        if (!clip || volume <= 0) {
            return;
        }

        source = Drovik_AudioSource::NewAudioSource(CarController().Object(),
                                                    {.audioMixer = audioMixer,
                                                     .audioName = name,
                                                     .minDistance = placement.minDistance,
                                                     .maxDistance = placement.maxDistance,
                                                     .loop = true});
        source->Object().SetLocalPosition(placement.localPosition);
        _allAudioSources.push_back(source);
    }

    source->pitch = pitch;
    Drovik_AudioSource::Sustain(*source, clip, volume);
}

void Drovik_Audio::Hold(Source& source, const char* name, const VehicleSound& sound, float share,
                        float pitch) {
    if (source || share > 0) {
        const bool isPlaying = source && source->IsPlaying();
        // A playing source keeps its clip, since a fresh random choice in every frame would keep
        // changing the sound. A new clip is drawn only when it is not playing.
        Hold(source, name, sound, isPlaying ? source->clip : AnyClipOf(sound),
             Clamp01(share) * sound.maxVolume, pitch);
    }
}

AudioSource* Drovik_Audio::PlayOnce(const char* name, const VehicleSound& sound, float share) {
    // Events can still arrive while this part is switched off, and must not start a sound then.
    if (!IsActiveAndEnabled() || sound.audioClips.empty()) {
        return nullptr;
    }

    AudioSource& source = Drovik_AudioSource::NewAudioSource(
        CarController().Object(), {.audioMixer = audioMixer,
                                   .audioName = name,
                                   .minDistance = sound.minDistance,
                                   .maxDistance = sound.maxDistance,
                                   .volume = Clamp01(share) * sound.maxVolume,
                                   .audioClip = AnyClipOf(sound),
                                   .playNow = true,
                                   .destroyAfterFinished = true});
    source.Object().SetLocalPosition(sound.localPosition);

    // A wreck that is switched on again must not replay its crash.
    source.playOnEnable = false;

    // Drops the handles of finished sounds before adding another, so that the list does not grow
    // with every gear change or crash.
    std::erase_if(_allAudioSources, [](const Source& played) { return !played; });
    _allAudioSources.emplace_back(source);
    return &source;
}

engine::AudioClip Drovik_Audio::AnyClipOf(const VehicleSound& sound) {
    const auto count = static_cast<int>(sound.audioClips.size());
    // The empty clip is for Hold, which may ask about a sound with no clips; PlayOnce has already
    // returned in that case.
    return count > 0 ? sound.audioClips[_chance.Range(0, count)] : engine::AudioClip();
}

} // namespace vehicle
