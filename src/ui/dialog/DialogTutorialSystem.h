/*
 * Declares the component that plays tutorial dialogs and the installer that offers it to others as
 * IDialogTutorialSystem. The texts are data on the component, while the bubble comes from the
 * popup service at run time. Whether a dialog is open or visible is read from the popup handle,
 * not kept in flags of its own.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/injection/Installer.h"
#include "ui/dialog/IDialogTutorialSystem.h"
#include "ui/dialog/TutorialPopup.h"
#include "ui/popups/IPopupService.h"

namespace ui {

/// The lines of one dialog.
struct DialogTutorialData {
    std::vector<std::string> messages;
};
// Code that walks the members through Boost.Describe sees only those listed here, so a new field
// has to be added to the list.
BOOST_DESCRIBE_STRUCT(DialogTutorialData, (), (messages))

class DialogTutorialSystem final : public engine::Component, public IDialogTutorialSystem {
public:
    /// Seconds for each typed character.
    float delayBetweenMessagese = 0.1F;

    /// By the index that `ShowTutorial` takes.
    std::vector<DialogTutorialData> dialogTutorialData;

    void Construct(IPopupService& popupService) { _popupService = popupService; }

    [[nodiscard]] bool IsDialogVisible() const override;
    [[nodiscard]] bool IsDialogActivated() const override { return _isDialogActivated; }
    [[nodiscard]] bool IsDialogOpen() const override { return static_cast<bool>(_tutorialPopup); }

    void HidePopup(Callback onComplete = nullptr) override;
    void ShowPopup(bool showNextMessage, Callback onComplete = nullptr) override;
    void ShowTutorial(int index, TutorialType tutorialType,
                      bool automaticCloseTutorialAfterFinished = true,
                      Callback onActivated = nullptr) override;
    void ShowNextMessage() override;
    void FinishDialogTutorial(bool immediately = false) override;
    void UpdatePositionY(float yPosition) override;

private:
    // Closes the bubble without raising OnFullDialogShowed, unlike EndDialog.
    void OnDestroy() override { CloseBubble(); }

    engine::Task<> Open(TutorialType tutorialType, Callback onActivated);
    void ListenForTaps();
    void AnswerTap();
    void EndDialog();
    void CloseBubble();
    [[nodiscard]] const std::vector<std::string>& Messages() const;

    engine::Handle<IPopupService> _popupService;
    // Null before the first dialog and again after CloseBubble.
    engine::Handle<TutorialPopup> _tutorialPopup;
    int _currentDialogIndex = 0;
    // The message being typed, or the next one once typing has ended.
    int _currentMessageIndex = 0;
    bool _automaticCloseTutorialAfterFinished = true;
    // Set by ShowTutorial before the popup opens, and not cleared when the dialog ends.
    bool _isDialogActivated = false;
};

class DialogSystemInstaller final : public engine::Installer {
public:
    engine::Handle<DialogTutorialSystem> dialogTutorialSystem;

    void InstallBindings(engine::Container& container) override {
        // Dereferences the handle, so it must be set before the bindings are installed.
        container.BindInstance<IDialogTutorialSystem>(*dialogTutorialSystem);
    }
};

} // namespace ui
