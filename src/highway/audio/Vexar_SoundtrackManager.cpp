/*
 * Plays music picked at random from the list that fits the active scene. Playback goes through
 * SoundtrackSource, which finds or makes the audio source on first use. OnFrame compares the
 * current clip with the scene's list, so moving between the menu and other scenes changes the
 * track without any signal. The volume is read from the stored options at creation and after each
 * options change, then capped every frame.
 */
#include "highway/audio/Vexar_SoundtrackManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"
#include "highway/effects/Vexar_CreateAudioSource.h"
#include "highway/player/Vexar_Events.h"
#include "highway/profile/Vexar_API.h"
#include "highway/profile/Vexar_Settings.h"

namespace highway {

engine::AudioSource& Vexar_SoundtrackManager::SoundtrackSource() {
    if (!_soundtrackSource) {
        _soundtrackSource = Object().Get<engine::AudioSource>();
    }
    // The new source is made on a child object, and the stored handle keeps later calls from
    // making another.
    if (!_soundtrackSource) {
        _soundtrackSource = Vexar_CreateAudioSource::NewAudioSource(
            Object(), {.audioName = "Vexar_SountrackSource",
                       .volume = Vexar_Settings::Instance().defaultMusicVolume,
                       .loop = true});
    }
    return *_soundtrackSource;
}

void Vexar_SoundtrackManager::SetMusicVolume(float newVolume) {
    SoundtrackSource().volume = newVolume;
}

void Vexar_SoundtrackManager::PlayClip(const engine::AudioClip& newClip) {
    SoundtrackSource().clip = newClip;
    SoundtrackSource().Play();
}

void Vexar_SoundtrackManager::Stop() {
    // With the clip emptied, OnFrame picks a new track on its next run if the scene's list has
    // any.
    SoundtrackSource().clip = {};
    SoundtrackSource().Stop();
}

void Vexar_SoundtrackManager::OnCreate() {
    PersistentSingleton::OnCreate();
    // The base call settles which object is the instance, so it comes first. A duplicate turns
    // itself off before it can make a source or start music.
    if (Instance() != this) {
        SetEnabled(false);
        return;
    }

    SoundtrackSource().ignoreListenerPause = ignorePause;
    Stop();
    Vexar_Events_OnAudioChanged();
}

void Vexar_SoundtrackManager::OnEnable() {
    Vexar_Events::Instance().OnOptionsChanged.Subscribe(
        this, &Vexar_SoundtrackManager::Vexar_Events_OnAudioChanged);
}

void Vexar_SoundtrackManager::OnFrame() {
    engine::AudioSource& source = SoundtrackSource();
    // The cap only lowers: with a maximum of 0.5, a stored 0.8 becomes 0.5, and raising the
    // maximum later has no effect until the volume is set again.
    source.volume = std::min(source.volume, maximumVolume);

    const bool isInMenu =
        engine::Scenes().ActiveIndex() == Vexar_Settings::Instance().mainMenuSceneIndex;
    const auto& tracks = isInMenu ? showroomSoundtracks : gameplaySoundtracks;
    // A track that is in both lists plays on across the scene change, and an empty list leaves the
    // current clip alone.
    if (!tracks.empty() && std::ranges::find(tracks, source.clip) == tracks.end()) {
        PlayClip(tracks[engine::Random().Range(0, static_cast<int>(tracks.size()))]);
    }
}

void Vexar_SoundtrackManager::OnDisable() {
    Vexar_Events::Instance().OnOptionsChanged.Unsubscribe(this);
}

void Vexar_SoundtrackManager::Vexar_Events_OnAudioChanged() {
    SetMusicVolume(Vexar_API::GetMusicVolume());
}

} // namespace highway
