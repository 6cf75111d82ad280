#include "core/audio/AudioProvider.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

namespace core {
namespace {

engine::AudioSource& AddSource(engine::SceneObject& parent, std::string name) {
    auto& source = parent.AddChild(std::move(name)).Add<engine::AudioSource>();
    source.mixerGroup = engine::Audio::MASTER;
    return source;
}

} // namespace

AudioProvider& AudioProvider::AddTo(engine::SceneObject& object) {
    auto& provider = object.Add<AudioProvider>();
    provider.sfxSource = AddSource(object, "sfxSource");
    provider.musicSource = AddSource(object, "musicSource");
    provider.musicSource->loop = true;

    // The click that starts an ad must not wait until the game thaws.
    provider.sfxSource->ignoreListenerPause = true;
    return provider;
}

} // namespace core
