#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

// The menus' sounds are flat and play through a pause. Their sources are named after their clips
// and remove themselves after the clip's length.

namespace showroom {

/// Plays `clip` once, from a new source below `owner`. No clip plays nothing.
void PlayMenuSound(engine::SceneObject& owner, const engine::AudioClip& clip);

/// The scene's source of `clip`, or else a new, silent one on the main camera. Null when there is
/// no clip or no camera.
engine::AudioSource* SharedMenuSound(const engine::AudioClip& clip, bool loop);

// Each leaves alone a source that is gone.
void KeepPlaying(const engine::Handle<engine::AudioSource>& source);
void StopPlaying(const engine::Handle<engine::AudioSource>& source);

} // namespace showroom
