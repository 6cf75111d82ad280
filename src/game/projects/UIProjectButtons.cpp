/*
 * Turns presses in the project list into popup and scene changes. One button asks the popup
 * service for the list, one closes the panel, and the one on a card moves the save to another car.
 * The card's button needs both Construct and SetCarIndex before a press, because Select compares
 * the stored index with the saved one.
 */
#include "game/projects/UIProjectButtons.h"

#include "game/progress/CarSavable.h"

namespace game {

void UIProjectOpenButton::OnCreate() {
    button->onClick.Subscribe(
        this, [this] { _popupService->ShowPopupAsync(ui::PopupKeys::PROJECTS_PANEL_POPUP); });
}

void UIProjectCloseButton::OnCreate() {
    button->onClick.Subscribe(this, [this] { uiProjectPanel->Close(); });
}

void UIProjectCardSelectButton::Construct(LevelConfigLoader& configLoader,
                                          core::ISaveService& saveService,
                                          core::ISceneService& sceneService) {
    _configLoader = &configLoader;
    _saveService = &saveService;
    _sceneService = &sceneService;
}

void UIProjectCardSelectButton::SetCarIndex(int carIndex, std::function<void()> onSelected) {
    _carIndex = carIndex;
    _onSelected = std::move(onSelected);
}

void UIProjectCardSelectButton::OnEnable() {
    button->onClick.Subscribe(this, &UIProjectCardSelectButton::Select);
}

void UIProjectCardSelectButton::OnDisable() {
    button->onClick.Unsubscribe(this);
}

void UIProjectCardSelectButton::Select() {
    if (_onSelected) {
        _onSelected();
    }

    auto& record = _saveService->GetData<CarSavable>();
    if (record.Value().selectedCarIndex == _carIndex) {
        return;
    }

    // The new index goes in before Load and SaveData, so both work from the new choice.
    record.Value().selectedCarIndex = _carIndex;
    _configLoader->Load();
    _saveService->SaveData(record);
    _sceneService->RestartSceneAsync();
    // Keeps another press from running the callback again while the restart is under way.
    button->SetInteractable(false);
}

} // namespace game
