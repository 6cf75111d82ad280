/*
 * Chooses between offering the next race and the next project, and wires the buttons to the
 * settings popup and the garage. The choice is made on the first frame and again whenever the car
 * data changes. Without a race to play, both panels are hidden.
 */
#include "game/idle/hud/UiIdleHud.h"

#include "game/idle/CarUpgradeConfig.h"
#include "game/progress/CarSavable.h"
#include "ui/popups/PopupKeys.h"

namespace game {

void UiIdleHud::Construct(core::ISaveService& saveService, RatingService& ratingService,
                          core::ISceneService& sceneService, const RaceRatingConfig& ratingConfig,
                          LevelConfigLoader& configLoader, ui::IPopupService& popupService) {
    _cars = &saveService.GetData<CarSavable>();
    _ratingService = &ratingService;
    _sceneService = &sceneService;
    _ratingConfig = &ratingConfig;
    _configLoader = &configLoader;
    _popupService = &popupService;

    // Subscribed last, because ShowOffer uses the services stored above.
    _cars->OnChanged.Subscribe(this, &UiIdleHud::ShowOffer);
}

void UiIdleHud::OnFirstFrame() {
    ShowOffer();

    settingsButton->onClick.Subscribe(
        this, [this] { _popupService->ShowPopupAsync(ui::PopupKeys::SETTINGS_POPUP); });

    goGarageButton->onClick.Subscribe(
        this, [this] { _sceneService->SwitchScene(core::SceneKey::Garage); });
}

void UiIdleHud::ShowOffer() {
    const bool hasRace = _ratingService->HasRaceToPlay();
    const bool isProjectDue = IsNextProjectDue();

    nextProjectPanel->SetActive(hasRace && isProjectDue);
    racePanel->SetActive(hasRace && !isProjectDue);
}

bool UiIdleHud::IsNextProjectDue() const {
    CarData& data = _cars->Value();
    const bool hasRacedEnough = data.CurrentCar().raceDone >= _ratingConfig->newCarLevelThreshold;
    // Counted after CurrentCar, which adds the first car to an empty list, so this is at least 1.
    const int owned = static_cast<int>(data.cars.size());

    // The newest car must be the selected one. With two cars owned, the index must be 1, the
    // project limit at least 3 and the upgrades list at least 2 long.
    return hasRacedEnough && owned < _configLoader->GetMaxProjects() &&
           data.selectedCarIndex == owned - 1 &&
           data.selectedCarIndex < std::ssize(upgradesGroup->List());
}

} // namespace game
