/*
 * Drives one tab: its title and icons, its dot, its look for each state, and the folder behind it.
 * Init must be given a folder whose tiles already exist, since the dot is taken from their
 * notifiers. A click opens the folder first and then raises OnTuningFolderOpened, so listeners
 * find it already open.
 */
#include "game/garage/TuningFolderButton.h"

#include "core/save/ISaveService.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/TuningFolder.h"
#include "game/progress/CarSavable.h"
#include "game/tuning/ATuningSlot.h"
#include "game/tuning/TuningConfig.h"

namespace game {

void TuningFolderButton::Init(const game::CarAttachmentItem& item, TuningFolder& folder,
                              core::ISaveService& saveService) {
    _carAttachment = item;
    _tuningFolder = folder;
    // The key holds the slot's id but nothing of the car, so cars with the same slot id share the
    // flag.
    _isUnlocked.emplace("IsUnlocked" + item.slotId, true);

    ShowSlot();
    SetNotification(folder.FolderHasNotifiers());

    if (saveService.GetData<CarSavable>().Value().CurrentCar().IsTuningAvailable(item.slotId)) {
        SetState(TuningFolderState::Unlocked);
    } else {
        SetState(TuningFolderState::Locked);
        folder.LockFolder();
    }

    if (button) {
        button->onClick.Subscribe(this, &TuningFolderButton::OnClicked);
    }
}

void TuningFolderButton::OpenFolder() {
    _tuningFolder->OpenFolder();
    // The first opening clears the flag, after which the dot depends on the folder's tiles alone.
    if (_isUnlocked->Value()) {
        SetNotification(_tuningFolder->FolderHasNotifiers());
        _isUnlocked->SetValue(false);
    }
    SetState(TuningFolderState::Selected);
}

void TuningFolderButton::CloseFolder() {
    SetNotification(_tuningFolder->FolderHasNotifiers());
    _tuningFolder->CloseFolder();
    SetState(TuningFolderState::Unlocked);
}

void TuningFolderButton::SetNotification(bool isShown) const {
    if (notificationGO) {
        notificationGO->SetActive(isShown);
    }
}

void TuningFolderButton::SetState(TuningFolderState state) {
    // Locked is final, yet OpenFolder and CloseFolder still work on the folder itself; just the
    // tab's look stays as it is.
    if (_state == TuningFolderState::Locked) {
        return;
    }

    // ShowState reads _state, so the old look has to be hidden before the new state is stored.
    ShowState(false);
    // A folder never opened shows its dot even when no tile in it is new.
    if (state == TuningFolderState::Unlocked && _isUnlocked->Value()) {
        SetNotification(true);
    }

    _state = state;
    ShowState(true);
}

void TuningFolderButton::ShowSlot() const {
    const TuningItemConfig& config = *_carAttachment.slot->config;
    for (const auto& title : titles) {
        title->text = config.title;
    }
    for (const auto& icon : iconImages) {
        icon->sprite = config.iconWhite;
    }
}

void TuningFolderButton::ShowState(bool isShown) const {
    const auto look =
        std::ranges::find(tuniningFolderStateGOs, _state, &TuniningFolderStateGO::State);
    if (look != tuniningFolderStateGOs.end()) {
        look->GO->SetActive(isShown);
    }
}

void TuningFolderButton::OnClicked() {
    OpenFolder();
    OnTuningFolderOpened.Invoke(*this);
    engine::LogInfo("Open tuning folder");
}

} // namespace game
