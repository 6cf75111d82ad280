#pragma once

#include <functional>

#include "engine/scene/Event.h"

namespace ui {

/// Which of the two speech bubbles a dialog appears in.
enum class TutorialType { Tutorial1, Tutorial2 };

/// The speech bubble of the tutorials. It types one message at a time; what a tap then means is up
/// to the tutorial that listens.
class IDialogTutorialSystem : public virtual engine::Owner {
public:
    using Callback = std::function<void()>;

    /// A bubble is open and has not been slid out.
    [[nodiscard]] virtual bool IsDialogVisible() const = 0;

    /// A dialog has been started in this scene, even if it is over.
    [[nodiscard]] virtual bool IsDialogActivated() const = 0;

    /// A dialog is under way, visible or not. Another would cut it short, so wait for it.
    [[nodiscard]] virtual bool IsDialogOpen() const = 0;

    /// Slide the bubble out and back in. Neither does anything, nor calls back, when the bubble
    /// is there already.
    virtual void HidePopup(Callback onComplete = nullptr) = 0;
    virtual void ShowPopup(bool showNextMessage, Callback onComplete = nullptr) = 0;

    /// Opens dialog `index` and types its first message.
    virtual void ShowTutorial(int index, TutorialType tutorialType,
                              bool automaticCloseTutorialAfterFinished = true,
                              Callback onActivated = nullptr) = 0;
    virtual void ShowNextMessage() = 0;
    virtual void FinishDialogTutorial(bool immediately = false) = 0;

    /// In canvas units.
    virtual void UpdatePositionY(float yPosition) = 0;

    /// The dialog has closed.
    engine::Event<> OnFullDialogShowed;

    /// The message of this index has been typed out.
    engine::Event<int> OnMessageShowed;

    /// The player tapped after the message of this index, and more remain.
    engine::Event<int> OnAskedForNextAction;
};

} // namespace ui
