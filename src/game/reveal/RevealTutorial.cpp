/*
 * Weaves a dialog around the two spins. At two of its messages the popup is hidden and the spin
 * button offered; the car's arrival and the end of the location spin bring the popup back. Steps
 * are reported to analytics along the way, and the end of the dialog leaves the scene.
 */
#include "game/reveal/RevealTutorial.h"

namespace game {

void RevealTutorial::Construct(core::ISaveService& saveService,
                               ui::IDialogTutorialSystem& dialogTutorialSystem,
                               core::ISceneService& sceneService,
                               core::IAnalyticsService& analyticsService) {
    RevealFlow::Construct(saveService, sceneService);
    _dialogTutorialSystem = &dialogTutorialSystem;
    _analyticsService = &analyticsService;
}

void RevealTutorial::OnCreate() {
    // Index() is 0 until Construct has run, so that must come before this. One of the two flows
    // stays active: for a script of project 1, index 1 switches the plain controller off and index
    // 2 this object.
    const bool isItsTurn = Index() == _script.project;
    (isItsTurn ? slotMachineSceneController->Object() : Object()).SetActive(false);
}

void RevealTutorial::Begin() {
    ReportNextStep();
    button->Object().SetActive(false);

    _dialogTutorialSystem->ShowTutorial(_script.dialog, ui::TutorialType::Tutorial1, true, nullptr);
    _dialogTutorialSystem->OnAskedForNextAction.Subscribe(this,
                                                          &RevealTutorial::OnAskedForNextAction);
    _dialogTutorialSystem->OnFullDialogShowed.Subscribe(this, &RevealFlow::GoToIdleScene);
}

void RevealTutorial::OnAskedForNextAction(int message) {
    // With lastMessageBeforeCars = 2, message 2 offers the cars and message 3 the locations. Later
    // messages just move the dialog on and report no step.
    const int lastMessageBeforeLocations = _script.lastMessageBeforeCars + 1;
    if (message <= lastMessageBeforeLocations) {
        ReportNextStep();
    }

    if (message == _script.lastMessageBeforeCars) {
        PauseDialogFor(&RevealFlow::SpinCars);
    } else if (message == lastMessageBeforeLocations) {
        PauseDialogFor(&RevealFlow::SpinLocations);
    } else {
        _dialogTutorialSystem->ShowNextMessage();
    }
}

void RevealTutorial::PauseDialogFor(void (RevealFlow::*spin)()) {
    _dialogTutorialSystem->HidePopup([this, spin] { OfferSpin(spin); });
}

void RevealTutorial::ResumeDialog() {
    ReportNextStep();
    _dialogTutorialSystem->ShowPopup(true, nullptr);
}

void RevealTutorial::ReportNextStep() {
    _analyticsService->TutorialStartStep(_script.analyticsTutorial, ++_step);
}

} // namespace game
