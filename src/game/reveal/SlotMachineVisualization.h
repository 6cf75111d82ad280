#pragma once

#include <vector>

#include "game/config/CarUIData.h"
#include "game/reveal/Slot.h"

namespace game {

/// The contents of one reel: its cells, and which entry each shows. An entry is named by its
/// project's index, and cools down after being shown, so that none is on the screen twice.
class ISlotVisualization {
public:
    virtual ~ISlotVisualization() = default;

    /// Throws an AssetError when the config has too few entries to keep this reel filled.
    void Initialize();

    [[nodiscard]] virtual std::vector<Slot*> Slots() const = 0;
    void UpdateRandomSlotVisual(Slot& slot);
    void UpdateSlotVisual(Slot& slot, int slotVisual);

    /// Keeps the entry out of the random picks for the rest of the spin.
    void BlockUsage(int slotVisual);

    void Show() { parent->SetActive(true); }
    void Hide() { parent->SetActive(false); }

    engine::Handle<engine::SceneObject> parent;

    /// The cells that are on the screen at the start, from the top down.
    std::vector<engine::Handle<Slot>> blockedAtFirst;
    const CarUIData* config = nullptr;

protected:
    explicit ISlotVisualization(int cellsOnScreen) : _cellsOnScreen(cellsOnScreen) {}

private:
    [[nodiscard]] virtual int EntryCount() const = 0;
    [[nodiscard]] virtual int EntryIn(const Slot& slot) const = 0;
    virtual void ShowEntry(Slot& slot, int entry) = 0;

    /// For the entry in the cell at `place` of blockedAtFirst.
    [[nodiscard]] virtual int FirstCooldown(int place) const = 0;

    int _cellsOnScreen;

    /// For each entry, the number of picks that must pass before it may be picked.
    std::vector<int> _cooldowns;
};

class CarsSlotMachineVisualization final : public ISlotVisualization {
public:
    static constexpr int CARS_ON_SCREEN = 3;

    CarsSlotMachineVisualization() : ISlotVisualization(CARS_ON_SCREEN) {}
    [[nodiscard]] std::vector<Slot*> Slots() const override;

    std::vector<engine::Handle<CarSlot>> carSlots;

private:
    [[nodiscard]] int EntryCount() const override;
    [[nodiscard]] int EntryIn(const Slot& slot) const override;
    void ShowEntry(Slot& slot, int entry) override;
    [[nodiscard]] int FirstCooldown(int /*place*/) const override { return CARS_ON_SCREEN; }
};

class LocationSlotMachineVisualization final : public ISlotVisualization {
public:
    static constexpr int LOCATIONS_ON_SCREEN = 7;

    LocationSlotMachineVisualization() : ISlotVisualization(LOCATIONS_ON_SCREEN) {}
    [[nodiscard]] std::vector<Slot*> Slots() const override;

    std::vector<engine::Handle<LocationSlot>> locationSlots;

private:
    [[nodiscard]] int EntryCount() const override;
    [[nodiscard]] int EntryIn(const Slot& slot) const override;
    void ShowEntry(Slot& slot, int entry) override;
    [[nodiscard]] int FirstCooldown(int place) const override {
        return LOCATIONS_ON_SCREEN - place;
    }
};

} // namespace game
