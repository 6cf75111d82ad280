#pragma once

#include "core/audio/IAudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

/// The demo behaviours of a pack of UI screens.
namespace retired::Yarbel {

/// Pages through the pack's sample panels, wrapping at both ends.
class GameManager final : public engine::Component {
public:
    static constexpr int PANEL_COUNT = 35;

    void NextButton() { ShowPanel((_currentPanel + 1) % PANEL_COUNT); }
    void PreviousButton() { ShowPanel((_currentPanel + PANEL_COUNT - 1) % PANEL_COUNT); }

    /// Its children are the panels.
    engine::Handle<engine::SceneObject> panels;

    /// Shows the panel's name.
    engine::Handle<engine::Text> panelUGUI;

private:
    void OnFirstFrame() override { ShowPanel(0); }
    void ShowPanel(int panel);

    int _currentPanel = 0;
};

/// Grows under the pointer and clicks when pressed.
class HoverButton final : public engine::Component, public engine::IPointerHandler {
public:
    void Construct(core::IAudioService& audioService) { _audioService = &audioService; }

    engine::Vec3 hoverScale{1.03F};

    /// Optional.
    engine::Handle<engine::AudioSource> hoverSound;

private:
    void OnFirstFrame() override { _originalScale = Object().LocalScale(); }
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    core::IAudioService* _audioService = nullptr;
    engine::Vec3 _originalScale{1};
};

/// The head of a list entry that unfolds. Its parent carries a column and an image, and two more
/// children after this one.
class SetHeight final : public engine::Component {
public:
    /// Flips between short and tall.
    void SetSize();

private:
    void OnFirstFrame() override { _pos = Object().LocalPosition(); }

    bool _sizeTall = false;
    engine::Vec3 _pos;
};

} // namespace retired::Yarbel
