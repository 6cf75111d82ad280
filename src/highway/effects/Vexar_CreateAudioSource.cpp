/*
 * Makes an audio source on a new object of its own, sets it up from the options, and can start it
 * and time its removal. The filter methods adjust a source that already exists and ignore null.
 */
#include "highway/effects/Vexar_CreateAudioSource.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace highway {
namespace {

constexpr const char* HOLDER_NAME = "All Audio Sources";
constexpr float DOPPLER_LEVEL = 0.5F;

} // namespace

engine::AudioSource& Vexar_CreateAudioSource::NewAudioSource(engine::SceneObject& owner,
                                                             const Options& options) {
    // An owner's sources share one holder, made on first need. Each call adds a new child to it,
    // even under a name already used.
    engine::SceneObject* holder = owner.FindChild(HOLDER_NAME);
    engine::SceneObject& object =
        (holder != nullptr ? *holder : owner.AddChild(HOLDER_NAME)).AddChild(options.audioName);

    auto& source = object.Add<engine::AudioSource>();
    source.mixerGroup = options.audioMixer;
    source.minDistance = options.minDistance;
    source.maxDistance = options.maxDistance;
    source.volume = options.volume;
    source.clip = options.audioClip;
    source.loop = options.loop;
    source.dopplerLevel = DOPPLER_LEVEL;
    // Two zero distances mean a flat sound, heard alike everywhere; anything else, such as 0 and
    // 50, is fully positional.
    source.spatialBlend = options.minDistance == 0 && options.maxDistance == 0 ? 0 : 1;
    source.playOnEnable = options.playNow;

    if (options.playNow) {
        source.Play();
    }
    // The delay is one clip length from this call, even for a looping source, so the returned
    // reference must not be used after that.
    if (options.destroyAfterFinished) {
        engine::CallAfter(&object, options.audioClip.Length(), [&object] { object.Destroy(); });
    }
    return source;
}

void Vexar_CreateAudioSource::NewHighPassFilter(engine::AudioSource* source, float frequency) {
    if (source != nullptr) {
        source->highPassCutoff = frequency;
    }
}

void Vexar_CreateAudioSource::NewLowPassFilter(engine::AudioSource* source, float frequency) {
    if (source != nullptr) {
        source->lowPassCutoff = frequency;
    }
}

} // namespace highway
