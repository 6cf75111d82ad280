/*
 * Builds audio sources from a set of options, each on a new object of its own, so that one sound
 * can be destroyed without touching the others. The objects share a holder below the owner, which
 * is added with the owner's first sound.
 */
#include "vehicle/audio/Drovik_AudioSource.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace vehicle {
namespace {

constexpr const char* HOLDER_NAME = "All Audio Sources";
constexpr float DOPPLER_LEVEL = 0.5F;

} // namespace

engine::AudioSource& Drovik_AudioSource::NewAudioSource(engine::SceneObject& owner,
                                                        const Options& options) {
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
    // Either distance above 0 makes the sound positional: 0 and 50 give a blend of 1, and only 0
    // and 0 give 0.
    source.spatialBlend = options.minDistance == 0 && options.maxDistance == 0 ? 0 : 1;
    source.playOnEnable = options.playNow;

    if (options.playNow) {
        source.Play();
    }
    if (options.destroyAfterFinished) {
        // The whole object goes once the clip's length has passed, even if the source loops, so a
        // caller must not keep the returned reference beyond that.
        engine::CallAfter(&object, options.audioClip.Length(), [&object] { object.Destroy(); });
    }
    return source;
}

void Drovik_AudioSource::Sustain(engine::AudioSource& source, const engine::AudioClip& clip,
                                 float volume) {
    source.volume = volume;
    // Play is called only for a stopped source or another clip, because a call on every frame
    // would keep throwing the loop back to its beginning.
    if (!source.IsPlaying() || source.clip != clip) {
        source.clip = clip;
        source.Play();
    }
}

void Drovik_AudioSource::NewHighPassFilter(engine::AudioSource* source, float frequency) {
    if (source != nullptr) {
        source->highPassCutoff = frequency;
    }
}

void Drovik_AudioSource::NewLowPassFilter(engine::AudioSource* source, float frequency) {
    if (source != nullptr) {
        source->lowPassCutoff = frequency;
    }
}

} // namespace vehicle
