/*
 * Holds a car's slots in `list` and answers questions about them by id. Find and GetTuningIndex
 * share one search, and GetLockedPairs is GetAllUnlockablePairs minus what the save data says is
 * owned. FillContent builds the list that the other methods read.
 */
#include "game/tuning/CarAttachments.h"

#include <algorithm>

#include "core/save/ISaveService.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/progress/CarSavable.h"

namespace game {

ATuningSlot* CarAttachments::Find(const std::string& slotId) const {
    const int index = GetTuningIndex(slotId);
    if (index < 0) {
        engine::LogError("Can't find slot with ID={}", slotId);
        return nullptr;
    }
    return list[index].slot.Get();
}

int CarAttachments::GetTuningIndex(const std::string& slotId) const {
    // When an id occurs twice, the first entry wins.
    const auto item = std::ranges::find(list, slotId, &CarAttachmentItem::slotId);
    return item != list.end() ? static_cast<int>(item - list.begin()) : -1;
}

std::vector<UnlockedTuningItem> CarAttachments::GetAllUnlockablePairs() const {
    std::vector<UnlockedTuningItem> pairs;
    for (const CarAttachmentItem& item : list) {
        for (const std::string& id : item.slot->GetIds(false)) {
            pairs.push_back({item.slotId, id});
        }
    }

    engine::LogInfo("All pairs: {}", pairs.size());
    return pairs;
}

std::vector<UnlockedTuningItem> CarAttachments::GetLockedPairs() const {
    if (_saveService == nullptr) {
        throw std::logic_error("The car's slots were given no save service");
    }

    std::vector<UnlockedTuningItem> pairs = GetAllUnlockablePairs();
    // Removal goes by equality of the whole pair, so owned variants that the list does not offer
    // change nothing. With 12 pairs, 5 of them owned, 7 remain.
    for (const auto& owned : _saveService->GetData<CarSavable>().Value().CurrentCar().ownedTuning) {
        std::erase(pairs, owned);
    }

    engine::LogInfo("All pairs: {}", pairs.size());
    return pairs;
}

void CarAttachments::PlayBuyVfx() {
    // Unscaled time lets the effect play even while game time is slowed or halted.
    engine::CallAfter(
        this, buyVfxDelaySec, [this] { buyVfx->Play(); }, engine::Clock::Unscaled);
}

void CarAttachments::FillContent() {
    // Cleared first, so that filling again does not double the entries.
    list.clear();
    for (ATuningSlot* slot : Object().GetAllInChildren<ATuningSlot>()) {
        // The id is read from the slot's config, so each slot needs one before this runs.
        if (!slot->SlotID().empty()) {
            list.push_back({slot->SlotID(), slot});
        }
    }
}

void CarAttachments::OnFirstFrame() {
    for (const CarAttachmentItem& item : list) {
        if (item.slot) {
            item.slot->Init();
        }
    }
}

} // namespace game
