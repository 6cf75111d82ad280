/*
 * Runs a tutorial dialog through one popup: ShowTutorial closes any earlier bubble, Open awaits
 * the new one, and ShowNextMessage types the messages one by one. Taps come back through
 * AnswerTap, which either asks listeners for the next step or finishes the dialog. The popup
 * handle and the message index are the state that all of these share.
 */
#include "ui/dialog/DialogTutorialSystem.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace ui {

bool DialogTutorialSystem::IsDialogVisible() const {
    return _tutorialPopup && !_tutorialPopup->IsHidden();
}

void DialogTutorialSystem::HidePopup(Callback onComplete) {
    if (!IsDialogVisible()) {
        return;
    }

    // Taps stay unanswered until ShowPopup has slid the bubble back in and subscribed again.
    _tutorialPopup->OnNextMessageInvoked.Unsubscribe(this);
    _tutorialPopup->PlayTutorialHideAnimation(std::move(onComplete), true);
}

void DialogTutorialSystem::ShowPopup(bool showNextMessage, Callback onComplete) {
    if (!_tutorialPopup || !_tutorialPopup->IsHidden()) {
        return;
    }

    _tutorialPopup->PlayTutorialShowAnimation([this, showNextMessage, onComplete] {
        if (showNextMessage) {
            ShowNextMessage();
        }

        ListenForTaps();
        if (onComplete) {
            onComplete();
        }
    });
}

void DialogTutorialSystem::ShowTutorial(int index, TutorialType tutorialType,
                                        bool automaticCloseTutorialAfterFinished,
                                        Callback onActivated) {
    // A bubble that nobody holds any more would stay on the screen for good.
    CloseBubble();

    _isDialogActivated = true;
    _automaticCloseTutorialAfterFinished = automaticCloseTutorialAfterFinished;
    _currentDialogIndex = index;
    _currentMessageIndex = 0;

    Open(tutorialType, std::move(onActivated));
}

void DialogTutorialSystem::ShowNextMessage() {
    if (!IsDialogVisible()) {
        return;
    }

    // First, since only that moves the index past a message that is still being typed.
    _tutorialPopup->SkipTyping();

    // The lookup throws when the index is past the last message, so call this only while messages
    // remain.
    _tutorialPopup->SetText(Messages().at(_currentMessageIndex), delayBetweenMessagese, [this] {
        OnMessageShowed.Invoke(_currentMessageIndex);
        // Once a message is typed out, the index is the number of messages shown, which AnswerTap
        // relies on.
        ++_currentMessageIndex;
    });
}

void DialogTutorialSystem::FinishDialogTutorial(bool immediately) {
    _currentMessageIndex = 0;

    // HidePopup never calls back for a bubble that is already hidden, so such a dialog has to be
    // ended directly.
    if (immediately || !IsDialogVisible()) {
        EndDialog();
    } else {
        HidePopup([this] { EndDialog(); });
    }
}

void DialogTutorialSystem::UpdatePositionY(float yPosition) {
    auto& rect = _tutorialPopup->Object().Require<engine::RectTransform>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, yPosition});
}

engine::Task<> DialogTutorialSystem::Open(TutorialType tutorialType, Callback onActivated) {
    const char* popupId = tutorialType == TutorialType::Tutorial1 ? PopupKeys::TUTORIAL_POP_UP1
                                                                  : PopupKeys::TUTORIAL_POP_UP2;
    // The catch also covers `onActivated` and the lookup of the first message, so a bad dialog
    // index ends as a log line.
    try {
        auto opening = _popupService->ShowPopupAsync<TutorialPopup>(popupId);
        _tutorialPopup = co_await opening;

        if (onActivated) {
            onActivated();
        }

        ListenForTaps();
        ShowNextMessage();
    } catch (const std::exception& error) {
        engine::LogInfo("{}", error.what());
    }
}

void DialogTutorialSystem::ListenForTaps() {
    // Both Open and ShowPopup come here; without this a second subscription would answer each tap
    // twice.
    _tutorialPopup->OnNextMessageInvoked.Unsubscribe(this);
    _tutorialPopup->OnNextMessageInvoked.Subscribe(this, &DialogTutorialSystem::AnswerTap);
}

// With three messages, a tap after the first finds the index at 1 and reports 0. After the third
// the index is 3, nothing remains, and the dialog closes if it was started that way.
void DialogTutorialSystem::AnswerTap() {
    if (_currentMessageIndex < std::ssize(Messages())) {
        OnAskedForNextAction.Invoke(_currentMessageIndex - 1);
    } else if (_automaticCloseTutorialAfterFinished) {
        FinishDialogTutorial(false);
    }
}

void DialogTutorialSystem::EndDialog() {
    if (_tutorialPopup) {
        // Closing comes before the event, so a listener already finds no dialog open and can start
        // the next one, which this call then leaves alone.
        CloseBubble();
        OnFullDialogShowed.Invoke();
    }
}

void DialogTutorialSystem::CloseBubble() {
    // The handle is emptied before Close runs, so a repeated call does nothing.
    if (const auto popup = std::exchange(_tutorialPopup, nullptr)) {
        popup->Close();
    }
}

const std::vector<std::string>& DialogTutorialSystem::Messages() const {
    return dialogTutorialData.at(_currentDialogIndex).messages;
}

} // namespace ui
