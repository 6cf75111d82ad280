/*
 * Leads the player to the next project's panel once the only car has raced enough. StartIfDue
 * checks on the first frame and on changes of the car data, then Start waits for the panel to be
 * visible and other dialogs to close. It dims the screen and opens the dialog, whose request for
 * the next action lifts the panel above the dimming. Loading another scene finishes the tutorial.
 */
#include "game/projects/IdleSceneTutorialNextProject.h"

#include "engine/async/Wait.h"

namespace game {
namespace {

constexpr int DIALOG = 1;
constexpr int ANALYTICS_TUTORIAL = 4;

} // namespace

void IdleSceneTutorialNextProject::Construct(ui::IDialogTutorialSystem& dialogTutorialSystem,
                                             core::ISaveService& saveService,
                                             const RaceRatingConfig& ratingConfig,
                                             core::ISceneService& sceneService,
                                             core::IAnalyticsService& analyticsService) {
    _dialogTutorialSystem = &dialogTutorialSystem;
    _car = &saveService.GetData<CarSavable>();
    _ratingConfig = &ratingConfig;
    _sceneService = &sceneService;
    _analyticsService = &analyticsService;

    _car->OnChanged.Subscribe(this, &IdleSceneTutorialNextProject::StartIfDue);
}

void IdleSceneTutorialNextProject::StartIfDue() {
    CarData& garage = _car->Value();
    // CurrentCar runs before the size is read, so an empty list already counts as one car here.
    if (garage.CurrentCar().raceDone >= _ratingConfig->newCarLevelThreshold &&
        garage.cars.size() == 1) {
        // Done before Start, so that later changes of the car data do not begin the tutorial
        // again.
        _car->OnChanged.Unsubscribe(this);
        Start();
    }
}

engine::Task<> IdleSceneTutorialNextProject::Start() {
    // The HUD decides on its offer in this same frame.
    co_await engine::NextFrame();

    // With no offer to press, as past the ladder's end, there would be no way out of the dimming.
    auto canPoint = engine::WaitUntil([this] {
        return uiNextProjectPanel->IsActive() && !_dialogTutorialSystem->IsDialogOpen();
    });
    co_await canPoint;

    _analyticsService->TutorialStartStep(ANALYTICS_TUTORIAL, 1);
    blackScreen->SetActive(true);
    // The dialog is finished only here, when the player leaves the scene, and the handler removes
    // itself so that it acts once.
    _sceneService->OnBeforeSceneLoad.Subscribe(this, [this] {
        _sceneService->OnBeforeSceneLoad.Unsubscribe(this);
        _dialogTutorialSystem->FinishDialogTutorial(true);
    });

    _dialogTutorialSystem->ShowTutorial(DIALOG, ui::TutorialType::Tutorial2, false);
    _dialogTutorialSystem->OnAskedForNextAction.Subscribe(
        this, &IdleSceneTutorialNextProject::OnAskedForNextAction);
}

void IdleSceneTutorialNextProject::OnAskedForNextAction(int message) {
    // Only a request with message 0 moves the tutorial on; others leave the subscription in place.
    if (message != 0) {
        return;
    }

    _analyticsService->TutorialStartStep(ANALYTICS_TUTORIAL, 2);
    uiNextProjectPanel->SetParent(blackScreen->Parent(), engine::Keep::LocalPose);
    _dialogTutorialSystem->ShowNextMessage();
    // The panel is lifted and the second step reported a single time.
    _dialogTutorialSystem->OnAskedForNextAction.Unsubscribe(this);
}

} // namespace game
