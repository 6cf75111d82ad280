/*
 * Builds a tab and a folder for each tunable slot of the car and keeps one folder current. Init
 * opens the first one; later a tab's event closes the current folder, announces the slot's camera
 * view and opens the new folder. The back button switches to the idle scene.
 */
#include "game/garage/GaragePanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/garage/TuningFolder.h"
#include "game/garage/TuningFolderButton.h"
#include "game/tuning/ATuningSlot.h"
#include "game/tuning/CarAttachments.h"

namespace game {

void GaragePanel::Construct(engine::Container& container, core::ISceneService& sceneService) {
    _container = &container;
    _sceneService = &sceneService;
}

void GaragePanel::Init(const CarAttachments& carAttachments, core::ISaveService& saveService) {
    _tuningFolderButtons.clear();
    for (const CarAttachmentItem& item : carAttachments.GetCarAttachments()) {
        if (item.slot->IsIncludedInTuining) {
            AddFolder(item, saveService);
        }
    }

    backToIdleSceneButton->onClick.Subscribe(
        this, [this] { _sceneService->SwitchScene(core::SceneKey::Idle); });

    // At least one slot must be included in tuning, as at(0) throws on an empty list. The current
    // tab is set here because OnTuningFolderOpened dereferences it without a check.
    _currentTuningFolderOpened = _tuningFolderButtons.at(0);
    _currentTuningFolderOpened->OpenFolder();
}

void GaragePanel::AddFolder(const CarAttachmentItem& item, core::ISaveService& saveService) {
    auto& tab =
        engine::Instantiate(tuningFolderButtonTemplate, tuningFolderButtonContent.Get(), _container)
            .Require<TuningFolderButton>();
    auto& folder = engine::Instantiate(tuningFolderTemplate, tuningFolderContent.Get(), _container)
                       .Require<TuningFolder>();

    // The folder is filled before its tab receives it.
    folder.Init(item, saveService);
    tab.Init(item, folder, saveService);

    _tuningFolderButtons.emplace_back(tab);
    tab.OnTuningFolderOpened.Subscribe(this, &GaragePanel::OnTuningFolderOpened);
}

void GaragePanel::OnTuningFolderOpened(TuningFolderButton& tab) {
    // Closing comes before the reassignment, while the old tab is still known. Picking the current
    // tab again closes and reopens its folder.
    _currentTuningFolderOpened->CloseFolder();
    OnFolderOpened.Invoke(tab.CarAttachmentItem().slot->observeCameraTargetPosition);

    _currentTuningFolderOpened = tab;
    tab.OpenFolder();
}

} // namespace game
