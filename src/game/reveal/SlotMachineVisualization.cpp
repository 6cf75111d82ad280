/*
 * Decides what the cells of a reel show, using a cooldown for each entry. Every fill lowers all
 * cooldowns by one and sets that of the shown entry to the number of cells on the screen; random
 * picks draw from those at zero or below. The base class does the counting, and the subclasses
 * translate an index into a car picture or a location name. Initialize sizes the table, so it must
 * come before any fill or block.
 */
#include "game/reveal/SlotMachineVisualization.h"

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"
#include "engine/scene/Random.h"

namespace game {
namespace {

// Must exceed the number of cells filled in a spin, because it counts down like any other
// cooldown.
constexpr int BLOCKED = 10000;

[[noreturn]] void ThrowTooFewEntries(int count) {
    throw engine::AssetError(fmt::format(
        "CarUIData: {} pictures or locations are too few to fill a reel without repeats", count));
}

template <class Cell>
std::vector<Slot*> Cells(const std::vector<engine::Handle<Cell>>& handles) {
    std::vector<Slot*> cells;
    for (const auto& handle : handles) {
        cells.push_back(&*handle);
    }
    return cells;
}

template <class Entry>
int IndexOf(const std::vector<Entry>& entries, const Entry& entry) {
    // An entry that is not found gives the size of the list, which makes the checked access in
    // Initialize throw.
    return static_cast<int>(std::ranges::find(entries, entry) - entries.begin());
}

} // namespace

void ISlotVisualization::Initialize() {
    // Besides what is on the screen there must be the blocked target and one entry to pick.
    if (EntryCount() < _cellsOnScreen + 2) {
        ThrowTooFewEntries(EntryCount());
    }

    _cooldowns.assign(EntryCount(), 0);
    for (int place = 0; place < std::ssize(blockedAtFirst); ++place) {
        // The top location cell is the last to leave and gets 7, the one at place 6 gets 1. Cars
        // all get 3.
        _cooldowns.at(EntryIn(*blockedAtFirst[place])) = FirstCooldown(place);
    }
}

void ISlotVisualization::UpdateRandomSlotVisual(Slot& slot) {
    std::vector<int> free;
    for (int entry = 0; entry < EntryCount(); ++entry) {
        if (_cooldowns[entry] <= 0) {
            free.push_back(entry);
        }
    }
    if (free.empty()) {
        ThrowTooFewEntries(EntryCount());
    }

    UpdateSlotVisual(slot, free[engine::Random().Range(0, static_cast<int>(free.size()))]);
}

void ISlotVisualization::UpdateSlotVisual(Slot& slot, int slotVisual) {
    for (int& cooldown : _cooldowns) {
        --cooldown;
    }
    // Set after the countdown, so that the entry gets its full term. With 3 cells on the screen it
    // is passed over by the next three random picks and free again for the fourth.
    _cooldowns.at(slotVisual) = _cellsOnScreen;
    ShowEntry(slot, slotVisual);
}

void ISlotVisualization::BlockUsage(int slotVisual) {
    // Lasts until UpdateSlotVisual shows the entry and puts the ordinary cooldown in its place.
    _cooldowns.at(slotVisual) = BLOCKED;
}

std::vector<Slot*> CarsSlotMachineVisualization::Slots() const {
    return Cells(carSlots);
}

int CarsSlotMachineVisualization::EntryCount() const {
    return static_cast<int>(config->carSprites.size());
}

int CarsSlotMachineVisualization::EntryIn(const Slot& slot) const {
    // The cast throws std::bad_cast for a cell of the other reel.
    return IndexOf(config->carSprites, dynamic_cast<const CarSlot&>(slot).GetSprite());
}

void CarsSlotMachineVisualization::ShowEntry(Slot& slot, int entry) {
    dynamic_cast<CarSlot&>(slot).SetSprite(config->carSprites[entry]);
}

std::vector<Slot*> LocationSlotMachineVisualization::Slots() const {
    return Cells(locationSlots);
}

int LocationSlotMachineVisualization::EntryCount() const {
    return static_cast<int>(config->locations.size());
}

int LocationSlotMachineVisualization::EntryIn(const Slot& slot) const {
    return IndexOf(config->locations, dynamic_cast<const LocationSlot&>(slot).GetText());
}

void LocationSlotMachineVisualization::ShowEntry(Slot& slot, int entry) {
    dynamic_cast<LocationSlot&>(slot).SetText(config->locations[entry]);
}

} // namespace game
