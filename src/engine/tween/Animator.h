#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Lets a rule start an animation by name, without knowing how it looks. One clip plays at a time.
class Animator final : public Component {
public:
    /// Starts the tweens of an animation, and returns them as one.
    using Clip = std::function<Tween()>;

    void AddClip(std::string trigger, Clip clip) { _clips[std::move(trigger)] = std::move(clip); }

    /// Plays a clip in place of the running one. An unknown trigger throws.
    void SetTrigger(const std::string& trigger) {
        const Clip& clip = _clips.at(trigger);
        _playing.Kill();
        _playing = clip();
    }

private:
    void OnDisable() override { _playing.Kill(); }

    std::map<std::string, Clip> _clips;
    Tween _playing;
};

} // namespace engine
