/*
 * Adds a car to the save on a press, selects it and moves to another scene. The save comes before
 * the config load and the scene switch, so both find the new car in place.
 */
#include "game/projects/UiNextProjectPanel.h"

#include "game/progress/CarSavable.h"

namespace game {

void UiNextProjectPanel::Construct(LevelConfigLoader& configLoader, core::ISaveService& saveService,
                                   core::ISceneService& sceneService) {
    _configLoader = &configLoader;
    _saveService = &saveService;
    _sceneService = &sceneService;
}

void UiNextProjectPanel::OnFirstFrame() {
    changeSceneButton->onClick.Subscribe(this, &UiNextProjectPanel::TakeNextProject);
}

void UiNextProjectPanel::TakeNextProject() {
    auto& record = _saveService->GetData<CarSavable>();
    CarData& garage = record.Value();
    // Taken before the append, the size is the new car's index: with 2 cars owned it is 2.
    garage.selectedCarIndex = static_cast<int>(garage.cars.size());
    garage.cars.emplace_back();
    _saveService->SaveData(record);

    _configLoader->Load();
    _sceneService->SwitchScene(core::SceneKey::Slot);
    // A second press would add yet another car.
    changeSceneButton->SetInteractable(false);
}

} // namespace game
