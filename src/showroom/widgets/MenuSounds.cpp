/*
 * Makes the audio sources behind the menus' sounds: a fresh one for each one-shot, or one per clip
 * that widgets share. Sharing goes by name, since a request looks up the clip's name in the scene
 * before it makes another source. Callers hold a shared source in a handle, start it with
 * KeepPlaying and end it with StopPlaying.
 */
#include "showroom/widgets/MenuSounds.h"

#include "engine/render/Camera.h"
#include "highway/effects/Vexar_CreateAudioSource.h"

namespace showroom {

using engine::AudioSource;
using engine::SceneObject;

namespace {

AudioSource& NewMenuSound(SceneObject& owner, const engine::AudioClip& clip, bool loop) {
    AudioSource& source = highway::Vexar_CreateAudioSource::NewAudioSource(
        owner,
        {.audioName = clip.Name(), .audioClip = clip, .loop = loop, .destroyAfterFinished = true});
    source.ignoreListenerPause = true;
    return source;
}

} // namespace

void PlayMenuSound(SceneObject& owner, const engine::AudioClip& clip) {
    if (clip) {
        NewMenuSound(owner, clip, false).Play();
    }
}

AudioSource* SharedMenuSound(const engine::AudioClip& clip, bool loop) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!clip || camera == nullptr) {
        return nullptr;
    }

    // A source that is found comes back as it is, so `loop` counts only for the call that makes
    // it.
    const SceneObject* existing = SceneObject::FindInScene(clip.Name());
    return existing != nullptr ? existing->Get<AudioSource>()
                               : &NewMenuSound(camera->Object(), clip, loop);
}

void KeepPlaying(const engine::Handle<AudioSource>& source) {
    if (source && !source->IsPlaying()) {
        source->Play();
    }
}

void StopPlaying(const engine::Handle<AudioSource>& source) {
    if (source) {
        source->Stop();
    }
}

} // namespace showroom
