/*
 * Shows decals and neon by giving a projector one of its manager's materials, or by switching its
 * object off. Both managers pass an index through CheckedIndex, keep the result for WriteTo and
 * hand it to Show. Their Upgrade methods commit afterwards; Initialize and Restore don't.
 */
#include "vehicle/customization/Projections.h"

#include "engine/render/DecalProjector.h"

namespace vehicle {

void ProjectedUpgrade::Show(const Materials& materials, int chosen) const {
    const bool isShown = chosen != NOTHING_CHOSEN;
    // The at() call throws for an index outside the list, so callers check it beforehand.
    Object().Require<engine::DecalProjector>().material = isShown ? materials.at(chosen) : nullptr;
    Object().SetActive(isShown);
}

void Drovik_VehicleUpgrade_DecalManager::Initialize() {
    Apply(Loadout());
}

void Drovik_VehicleUpgrade_DecalManager::WriteTo(Drovik_CustomizationLoadout& loadout) const {
    loadout.decalIndexFront = index_decalFront;
    loadout.decalIndexBack = index_decalBack;
    loadout.decalIndexLeft = index_decalLeft;
    loadout.decalIndexRight = index_decalRight;
}

void Drovik_VehicleUpgrade_DecalManager::Upgrade(DecalLocation location, int index) {
    UpgradeWithoutSave(location, index);
    Commit();
}

void Drovik_VehicleUpgrade_DecalManager::UpgradeWithoutSave(DecalLocation location, int index) {
    // Each pair refers to the index member itself, so assigning to `chosen` below changes the
    // manager. The order must follow DecalLocation: Left is 2, and places[2] is the left decal.
    const std::pair<Drovik_VehicleUpgrade_Decal*, int&> places[] = {
        {decalFront.Get(), index_decalFront},
        {decalBack.Get(), index_decalBack},
        {decalLeft.Get(), index_decalLeft},
        {decalRight.Get(), index_decalRight},
    };

    const auto& [decal, chosen] = places[static_cast<int>(location)];
    // A place without a projector keeps its former index.
    if (decal != nullptr) {
        chosen = CheckedIndex(index, decals.size());
        decal->Show(decals, chosen);
    }
}

void Drovik_VehicleUpgrade_DecalManager::Apply(const Drovik_CustomizationLoadout& loadout) {
    UpgradeWithoutSave(DecalLocation::Front, loadout.decalIndexFront);
    UpgradeWithoutSave(DecalLocation::Back, loadout.decalIndexBack);
    UpgradeWithoutSave(DecalLocation::Left, loadout.decalIndexLeft);
    UpgradeWithoutSave(DecalLocation::Right, loadout.decalIndexRight);
}

void Drovik_VehicleUpgrade_NeonManager::Upgrade(int newIndex) {
    UpgradeWithoutSave(newIndex);
    Commit();
}

void Drovik_VehicleUpgrade_NeonManager::UpgradeWithoutSave(int newIndex) {
    // Without a neon the index stays as it was, though Upgrade still commits.
    if (const Drovik_VehicleUpgrade_Neon* neon = Neon()) {
        index = CheckedIndex(newIndex, neons.size());
        neon->Show(neons, index);
    }
}

Drovik_VehicleUpgrade_Neon* Drovik_VehicleUpgrade_NeonManager::Neon() const {
    // Show deactivates the object when nothing is chosen, so a search of active objects alone
    // could not find it to switch it on again.
    return Object().GetInChildren<Drovik_VehicleUpgrade_Neon>(engine::Search::IncludeInactive);
}

} // namespace vehicle
