#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {
class AudioSource;
}

namespace showroom {

/// Waits beside the screen, slides to its place when told to, and then starts the counter below
/// it. It runs through a pause. Not inside a row or a column.
class Vexar_UI_ButtonSlideAnimation final : public engine::UiComponent {
public:
    enum class SlideFrom { Left, Right, Top, Bottom };

    void Animate();

    SlideFrom slideFrom = SlideFrom::Left;
    /// Slides in anew whenever it is switched on.
    bool actWhenEnabled = false;
    bool playSound = true;
    bool actNow = false;
    bool endedAnimation = false;
    /// Optional; the slide that this one waits for.
    engine::Handle<Vexar_UI_ButtonSlideAnimation> playWhenThisEnds;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void SetOffset() const;
    void Arrive();

    engine::Vec2 _originalPosition;
    engine::Handle<engine::AudioSource> _slidingAudioSource;
};

} // namespace showroom
