#pragma once

#include <functional>
#include <string>

#include "core/audio/IAudioService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

namespace ui {

/// A character and the speech bubble into which a dialog is typed. It runs on scaled time.
class TutorialPopup final : public BasePopup {
public:
    using Callback = std::function<void()>;

    engine::Handle<engine::Button> clickable;
    engine::Handle<engine::RectTransform> bg;
    engine::Handle<engine::RectTransform> actor;
    engine::Handle<engine::Text> text;

    /// Where the bubble and the character stand when shown ("Init") and when hidden ("To").
    engine::Vec2 anchoredPositionBGInit;
    engine::Vec2 anchoredPositionBGTo;
    engine::Vec2 anchoredPositionActorInit;
    engine::Vec2 anchoredPositionActorTo;

    /// Seconds.
    float animationDuration = 0.3F;

    void Construct(core::IAudioService& audioService) { _audioService = audioService; }

    void Show(const PopupData& inData) override;
    void Close() override;

    /// Types `message` at `delay` seconds a character. One that is still being typed counts as
    /// shown.
    void SetText(std::string message, float delay, Callback onComplete);

    /// Shows the rest of a message that is being typed, at once.
    void SkipTyping();

    void PlayTutorialShowAnimation(Callback onComplete);
    void PlayTutorialHideAnimation(Callback onComplete, bool clearText);

    [[nodiscard]] bool IsHidden() const { return _isHidden; }
    [[nodiscard]] bool IsTyping() const { return _isAnimating; }

    /// A tap on a message that has been typed out.
    engine::Event<> OnNextMessageInvoked;

private:
    void OnCreate() override;
    void AnswerClick();
    engine::Task<> Type(float delay);
    void CompleteText();
    void Slide(engine::Vec2 bubbleEnd, engine::Vec2 actorEnd, Callback onComplete);

    engine::Handle<core::IAudioService> _audioService;
    engine::Task<> _typing;
    engine::Sequence _slide;
    std::string _currentText;
    Callback _actionAfterShowText;
    bool _isAnimating = false;
    bool _isHidden = false;
};

} // namespace ui
