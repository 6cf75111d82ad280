/*
 * Types a message into a speech bubble and slides bubble and character in and out. A tap during
 * typing completes the message; a later one goes out as OnNextMessageInvoked. Typing can end by
 * itself or by SkipTyping, and both ways meet in CompleteText, which shows the full text and runs
 * the message's callback.
 */
#include "ui/dialog/TutorialPopup.h"

#include <utility>

#include "core/audio/SoundKeys.h"
#include "engine/ui/UiTweens.h"

namespace ui {

namespace {

/// Where the UTF-8 character that begins at `start` ends.
std::size_t EndOfCharacter(const std::string& text, std::size_t start) {
    // Bytes after the first in a UTF-8 character have 10 as their top bits. For "é", C3 A9, the
    // second byte masks to 80, so the character ends at 2 and is never cut in half.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };

    std::size_t end = start + 1;
    while (end < text.size() && isContinuation(text[end])) {
        ++end;
    }
    return end;
}

} // namespace

void TutorialPopup::Show(const PopupData& inData) {
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    BasePopup::Show(inData);
}

void TutorialPopup::Close() {
    // The callbacks of both belong to a dialog that is over.
    _typing.Stop();
    _slide.Kill();

    BasePopup::Close();
}

void TutorialPopup::SetText(std::string message, float delay, Callback onComplete) {
    // Has to come before the new text is stored, since CompleteText still needs the old message
    // and its callback.
    SkipTyping();

    _currentText = std::move(message);
    _actionAfterShowText = std::move(onComplete);
    _typing = Type(delay);
}

void TutorialPopup::SkipTyping() {
    if (_isAnimating) {
        // Without this the task would go on and shorten the completed text again.
        _typing.Stop();
        CompleteText();
    }
}

void TutorialPopup::PlayTutorialShowAnimation(Callback onComplete) {
    _isHidden = false;
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    clickable->Object().SetActive(true);

    Slide(anchoredPositionBGInit, anchoredPositionActorInit, std::move(onComplete));
}

void TutorialPopup::PlayTutorialHideAnimation(Callback onComplete, bool clearText) {
    // Set as the slide begins, so IsHidden tells where the bubble is heading, not whether it has
    // arrived.
    _isHidden = true;
    clickable->Object().SetActive(false);
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);

    Slide(anchoredPositionBGTo, anchoredPositionActorTo, [this, onComplete, clearText] {
        if (clearText) {
            // Waits for the end of the slide, so the text does not vanish while the bubble is
            // still in view.
            text->text.clear();
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void TutorialPopup::OnCreate() {
    clickable->onClick.Subscribe(this, &TutorialPopup::AnswerClick);
}

void TutorialPopup::AnswerClick() {
    if (_isAnimating) {
        SkipTyping();
    } else {
        OnNextMessageInvoked.Invoke();
    }
}

engine::Task<> TutorialPopup::Type(float delay) {
    _isAnimating = true;

    for (std::size_t typed = 0; typed < _currentText.size();) {
        typed = EndOfCharacter(_currentText, typed);
        text->text = _currentText.substr(0, typed);
        // The wait also follows the last character: five characters at 0.1 s count as typed out
        // after about 0.5 s.
        co_await engine::Seconds(delay);
    }

    CompleteText();
}

void TutorialPopup::CompleteText() {
    text->text = _currentText;
    _isAnimating = false;

    // The flag is cleared and the callback taken out before it runs, so it can call SetText for
    // another message without being run twice.
    if (const Callback onComplete = std::exchange(_actionAfterShowText, nullptr)) {
        onComplete();
    }
}

void TutorialPopup::Slide(engine::Vec2 bubbleEnd, engine::Vec2 actorEnd, Callback onComplete) {
    // Ends a slide in progress, or two would pull the same objects towards different places.
    _slide.Kill();
    _slide = engine::Sequence(this);
    _slide.Append(engine::TweenAnchoredPosition(*bg, bubbleEnd, animationDuration))
        .Join(engine::TweenAnchoredPosition(*actor, actorEnd, animationDuration))
        .OnComplete(std::move(onComplete));
}

} // namespace ui
