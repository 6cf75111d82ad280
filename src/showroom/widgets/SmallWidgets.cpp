/*
 * Gives menu objects small behaviours that the engine's callbacks drive: a click sound, a fade-in,
 * a text filled on enabling and a key that raises a button's click. Each works on a component of
 * its own object. The two faders share one task and differ in the clock they pass to it.
 */
#include "showroom/widgets/SmallWidgets.h"

#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "highway/profile/Vexar_Settings.h"
#include "showroom/widgets/MenuSounds.h"

namespace showroom {

using engine::Time;

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float FADE_RESPONSE = 5;

bool WasPressed(std::string_view inputName) {
    const auto& input = engine::PerRun<engine::Input>();
    if (inputName == "Submit") {
        return input.WasKeyPressed("Return") || input.WasKeyPressed("Keypad Enter");
    }
    return input.WasKeyPressed(inputName == "Cancel" ? "Escape" : inputName);
}

} // namespace

void Vexar_UI_ButtonSound::UseDefaultClip() {
    audioClip = highway::Vexar_Settings::Instance().buttonClickAudioClip;
}

void Vexar_UI_ButtonSound::OnPointerClick(const engine::PointerEvent& /*event*/) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera != nullptr && Object().Require<engine::Button>().IsInteractable()) {
        // The source goes below the camera, so switching off the button's own object does not cut
        // the click short.
        PlayMenuSound(camera->Object(), audioClip);
    }
}

engine::Task<> GroupFadeIn::Fade() {
    float& alpha = Object().Require<engine::CanvasGroup>().alpha;
    alpha = 0;

    // At 0.02 s a frame each step closes a tenth of the gap, which leaves about half a percent
    // after a second; the last assignment removes it.
    for (float elapsed = 0; elapsed < FADE_SECONDS; elapsed += Time::Delta(_clock)) {
        alpha = engine::Lerp(alpha, 1, Time::Delta(_clock) * FADE_RESPONSE);
        co_await engine::NextFrame();
    }
    alpha = 1;
}

void Vexar_UI_CanvasGroupFader::OnDisable() {
    // The base stops the fade first, so that it cannot raise the alpha again.
    GroupFadeIn::OnDisable();
    Object().Require<engine::CanvasGroup>().alpha = 0;
}

void Vexar_UI_CreditsText::OnEnable() {
    Object().Require<engine::Text>().text = creditsText;
}

void Vexar_UI_KeyEnter::OnFrame() {
    if (WasPressed(inputName)) {
        _button->onClick.Invoke();
    }
}

} // namespace showroom
