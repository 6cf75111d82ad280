/*
 * Fills one tile from the catalogue and the save data, and puts its variant on the car when
 * pressed. Init picks the icon, rarity label and lock, and only then subscribes Equip to the
 * button. A press changes the slot and the car's data, tells the folder through OnTuningEquipped,
 * and saves at the end.
 */
#include "game/garage/TuningElement.h"

#include "core/audio/SoundKeys.h"
#include "core/save/ISaveService.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/chests/TuningLootGroup.h"
#include "game/progress/CarSavable.h"

namespace game {

void TuningElement::Init(const CarAttachmentItem& item, std::string id,
                         core::ISaveService& saveService, TuningAttachment attachment) {
    _item = item;
    _id = std::move(id);
    _saveService = &saveService;

    // An attachment other than None marks the variant as a paint, which decides both the extra
    // sign and which half of the catalogue is searched.
    const bool isPaint = attachment != TuningAttachment::None;
    if (isPaint) {
        ShowAttachment(attachment);
    }

    const TuningLootConfig* entry =
        isPaint ? tuningLootGroup->GetPaintById(_id) : tuningLootGroup->GetItemById(_id);
    // Returning here leaves Equip unsubscribed, so a press on such a tile changes nothing.
    if (entry == nullptr) {
        engine::LogInfo("No config for ID: {}", _id);
        return;
    }

    ShowEntry(*entry);
    ShowOwnership();
    button->onClick.Subscribe(this, &TuningElement::Equip);
}

void TuningElement::SetSelected() {
    _isSelected = true;
    SetSelectedBorder(true);

    if (IsNotifierActive()) {
        // Clears the mark in the car's data only; the write to storage is left to Equip.
        CurrentCar().GetTuningItem(_item.slotId, _id)->IsNewUnlocked = false;
        ChangeNotifierState(false);
    }
}

void TuningElement::SetUnselected() {
    _isSelected = false;
    SetSelectedBorder(false);
}

void TuningElement::SetSelectedBorder(bool isShown) const {
    if (selectedBorder) {
        selectedBorder->SetActive(isShown);
    }
}

bool TuningElement::IsNotifierActive() const {
    return notifier && notifier->IsActiveSelf();
}

void TuningElement::ChangeNotifierState(bool isShown) const {
    if (notifier) {
        notifier->SetActive(isShown);
    }
}

void TuningElement::Lock() const {
    button->SetInteractable(false);
    lockedGO->SetActive(true);
}

void TuningElement::ShowAttachment(TuningAttachment attachment) const {
    const auto icon =
        std::ranges::find(additionalIcons, attachment, &AdditionalIconByAttachment::attachment);
    if (icon != additionalIcons.end()) {
        icon->IconGO->SetActive(true);
    }
}

void TuningElement::ShowEntry(const TuningLootConfig& entry) const {
    const bool isFull = entry.IsIconFullFillElement;
    engine::Image& shown = isFull ? *fullItemImage : *iconImage;
    engine::Image& hidden = isFull ? *iconImage : *fullItemImage;
    shown.sprite = entry.icon;
    hidden.Object().SetActive(false);

    // With no icon to draw, both images end up off and the swatch takes the paint's colour
    // instead.
    if (entry.icon.Name().empty()) {
        shown.Object().SetActive(false);
        paintSwatch->SetActive(true);
        paintImage->color = tuningLootGroup->GetPaintColorById(_id);
    }

    const auto text =
        std::ranges::find(tuningItemRarityTexts, entry.rarity, &TuningItemRarityText::rarity);
    if (text != tuningItemRarityTexts.end()) {
        text->label->SetActive(true);
    }
}

void TuningElement::ShowOwnership() {
    if (const auto* owned = CurrentCar().GetTuningItem(_item.slotId, _id)) {
        ChangeNotifierState(owned->IsNewUnlocked);
    } else {
        Lock();
    }

    // Set directly rather than through SetSelected, which would clear the new mark of a worn
    // variant before the player had seen its dot.
    _isSelected = CurrentCar().IsTuningSelected(_item.slotId, _id);
    SetSelectedBorder(_isSelected);
}

void TuningElement::Equip() {
    _audioService->PlaySound(core::SoundKeys::TUNING);
    _item.slot->Change(_id);
    CurrentCar().SetTuning(_item.slotId, _id);

    // The folder's handler unselects its tiles, this one included, and selects this one again; the
    // call below keeps the tile selected even with no listener.
    OnTuningEquipped.Invoke(*this);
    SetSelected();

    // Last, so that the variant is also saved as seen.
    _saveService->SaveData(_saveService->GetData<CarSavable>());
}

CarDataItem& TuningElement::CurrentCar() const {
    return _saveService->GetData<CarSavable>().Value().CurrentCar();
}

} // namespace game
