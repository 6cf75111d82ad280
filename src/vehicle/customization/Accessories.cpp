/*
 * Shows the chosen spoiler or siren by its index and hides the rest of its kind. Upgrade adds a
 * Commit to what UpgradeWithoutSave does, which is why applying or undoing a loadout goes through
 * the latter.
 */
#include "vehicle/customization/Accessories.h"

#include "engine/render/MeshRenderer.h"

namespace vehicle {

namespace {

template <class T>
void ShowOnly(const std::vector<engine::Handle<T>>& items, int shown) {
    // NOTHING_CHOSEN is -1 and matches no index, so it hides every item. Empty handles are skipped
    // but keep their place, so stored indices still point at the same parts.
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index]) {
            items[index]->Object().SetActive(index == shown);
        }
    }
}

} // namespace

void Drovik_VehicleUpgrade_Spoiler::UpdatePaint(engine::Color color) {
    if (!bodyRenderer || index < 0) {
        return;
    }

    engine::Material& material = bodyRenderer->OwnMaterial(index);
    // The colour is remembered at the first call, before it is overwritten. Later calls keep that
    // value, so UNPAINTED can still bring it back after several paints.
    _ownColor = _ownColor.value_or(material.baseColor);
    material.baseColor = IsUnpainted(color) ? *_ownColor : color;
}

void Drovik_VehicleUpgrade_SpoilerManager::Initialize() {
    UpgradeWithoutSave(Loadout().spoiler);
    Paint(Loadout().paint);
}

void Drovik_VehicleUpgrade_SpoilerManager::WriteTo(Drovik_CustomizationLoadout& loadout) const {
    loadout.spoiler = spoilerIndex;
}

void Drovik_VehicleUpgrade_SpoilerManager::Upgrade(int index) {
    UpgradeWithoutSave(index);
    Commit();
}

void Drovik_VehicleUpgrade_SpoilerManager::UpgradeWithoutSave(int index) {
    spoilerIndex = CheckedIndex(index, spoilers.size());
    ShowOnly(spoilers, spoilerIndex);
}

void Drovik_VehicleUpgrade_SpoilerManager::Paint(engine::Color color) const {
    // Hidden spoilers are painted too, so switching to another one needs no new paint.
    for (const auto& spoiler : spoilers) {
        if (spoiler && paintSpoilers) {
            spoiler->UpdatePaint(color);
        }
    }
}

void Drovik_VehicleUpgrade_SirenManager::WriteTo(Drovik_CustomizationLoadout& loadout) const {
    loadout.siren = sirenIndex;
}

void Drovik_VehicleUpgrade_SirenManager::Upgrade(int index) {
    UpgradeWithoutSave(index);
    Commit();
}

void Drovik_VehicleUpgrade_SirenManager::UpgradeWithoutSave(int index) {
    sirenIndex = CheckedIndex(index, sirens.size());
    ShowOnly(sirens, sirenIndex);
}

} // namespace vehicle
