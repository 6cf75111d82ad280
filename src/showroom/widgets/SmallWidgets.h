#pragma once

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace showroom {

/// The click of the button on its object.
class Vexar_UI_ButtonSound final : public engine::Component, public engine::IPointerHandler {
public:
    /// For a scene: takes the click of the highway's settings.
    void UseDefaultClip();

    engine::AudioClip audioClip;

private:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// Fades the canvas group on its object in whenever it is switched on.
class GroupFadeIn : public engine::Component {
protected:
    explicit GroupFadeIn(engine::Clock clock) : _clock(clock) {}

    void OnDisable() override { _fade.Stop(); }

private:
    void OnEnable() override { _fade = Fade(); }
    engine::Task<> Fade();

    engine::Clock _clock;
    engine::Task<> _fade;
};

/// Runs through a pause, and leaves the group transparent when it is switched off.
class Vexar_UI_CanvasGroupFader final : public GroupFadeIn {
public:
    Vexar_UI_CanvasGroupFader() : GroupFadeIn(engine::Clock::Unscaled) {}

private:
    void OnDisable() override;
};

/// Stands still during a pause.
class Vexar_UI_Fade final : public GroupFadeIn {
public:
    Vexar_UI_Fade() : GroupFadeIn(engine::Clock::Scaled) {}
};

/// Writes the credits into the text on its object.
class Vexar_UI_CreditsText final : public engine::Component {
public:
    std::string creditsText;

private:
    void OnEnable() override;
};

/// Lets a key click the button on its object.
class Vexar_UI_KeyEnter final : public engine::Component {
public:
    /// "Submit" is either Enter key and "Cancel" is Escape; anything else is the name of a key.
    std::string inputName = "Submit";

private:
    void OnFirstFrame() override { _button = Object().Require<engine::Button>(); }
    void OnFrame() override;

    engine::Handle<engine::Button> _button;
};

} // namespace showroom
