/*
 * Looks up and changes a car's tuning, and converts and repairs the records around saving. The map
 * of selected variants is not among the described members, so BeforeWrite copies it into a list
 * and AfterRead rebuilds it. AfterRead also pulls numbers back into range, which CurrentCar relies
 * on for its index.
 */
#include "game/progress/CarSavable.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace game {

void CarDataItem::SetTuning(const std::string& slotId, const std::string& itemId) {
    engine::LogInfo("Set tuning for {}. itemId: {}", slotId, itemId);
    // Creates the slot's entry if there is none, and from then on IsTuningAvailable reports the
    // slot as bought.
    SelectedTuning[slotId] = itemId;
}

bool CarDataItem::IsTuningSelected(std::string_view slotId, std::string_view itemId) const {
    const auto selected = SelectedTuning.find(slotId);
    return selected != SelectedTuning.end() && selected->second == itemId;
}

bool CarDataItem::IsTuningAvailable(std::string_view slotId) const {
    return SelectedTuning.contains(slotId);
}

UnlockedTuningItem* CarDataItem::GetTuningItem(std::string_view slotId,
                                               std::string_view attachmentId) {
    const auto item = std::ranges::find_if(ownedTuning, [&](const UnlockedTuningItem& owned) {
        return owned.slotId == slotId && owned.attachmentId == attachmentId;
    });
    return item != ownedTuning.end() ? &*item : nullptr;
}

void CarDataItem::BeforeWrite() {
    // Without this, a second save would append every slot again.
    tuningSerialized.clear();
    for (const auto& [slotId, attachmentId] : SelectedTuning) {
        tuningSerialized.push_back({slotId, attachmentId});
    }
}

void CarDataItem::AfterRead() {
    // No play leads outside these; a damaged record may, and would overflow the next increase.
    constexpr int MOST = 9999;
    for (int* count : {&stamina, &speed, &income, &armor, &nitroOwned}) {
        *count = std::clamp(*count, 0, MOST);
    }
    // These two start at 1, so a stored 0 becomes 1, where an upgrade level may stay 0.
    raceRating = std::clamp(raceRating, 1, MOST);
    raceDone = std::clamp(raceDone, 1, MOST);

    SelectedTuning.clear();
    for (const UnlockedTuningItem& item : tuningSerialized) {
        // If a slot is listed twice, the later entry wins.
        SelectedTuning[item.slotId] = item.attachmentId;
    }
}

CarDataItem& CarData::CurrentCar() {
    if (cars.empty()) {
        cars.emplace_back();
    }
    return cars.at(static_cast<std::size_t>(selectedCarIndex));
}

void CarData::AfterRead() {
    // An empty list gives 0 rather than -1, which keeps the clamp's bounds in order and matches
    // the first car that CurrentCar adds.
    const int last = std::max(static_cast<int>(cars.size()) - 1, 0);
    selectedCarIndex = std::clamp(selectedCarIndex, 0, last);
}

} // namespace game
