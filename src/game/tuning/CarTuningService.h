#pragma once

#include <string>

#include "core/analytics/IAnalyticsService.h"
#include "core/audio/IAudioService.h"
#include "core/haptics/IVibrationsService.h"
#include "core/save/ISaveService.h"
#include "engine/async/Task.h"
#include "game/car/IPlayerCarService.h"
#include "game/idle/CarUpgradesService.h"
#include "game/progress/CarSavable.h"
#include "game/tuning/TuningConfig.h"

namespace game {

/// Buys tuning slots for the car that was selected when the scene opened, and tells its slots what
/// to show.
class CarTuningService final : public engine::Owner {
public:
    /// From the purchase until the part appears, so that the camera gets there first.
    static constexpr int UNLOCK_DELAY_MSEC = 800;

    CarTuningService(core::ISaveService& saveService, CarUpgradesService& carUpgrades,
                     IPlayerCarService& carService, core::IVibrationsService& vibrationService,
                     core::IAudioService& audioService, core::IAnalyticsService& analyticsService);

    [[nodiscard]] CarDataItem& CurrentCar() const;

    /// The variant that the slot shows; empty while the slot is not bought.
    [[nodiscard]] std::string GetAttachmentFor(const std::string& slotId) const;
    [[nodiscard]] bool IsBought(const TuningItemConfig& config) const;
    [[nodiscard]] int CountBought(const TuningConfig& rows) const;

    /// Everything is paid and saved when the call returns; the task ends as the part appears.
    /// Whether the player may buy it is for the caller to check. A purchase that fails leaves the
    /// car and the money as they were.
    engine::Task<> Unlock(std::string slotId, TuningItemConfig config);

private:
    void Grant(const std::string& slotId, const std::string& variantId,
               const TuningItemConfig& config);
    void Pay(int price);

    core::ISaveService& _saveService;
    CarUpgradesService& _carUpgrades;
    IPlayerCarService& _carService;
    core::IVibrationsService& _vibrationService;
    core::IAudioService& _audioService;
    core::IAnalyticsService& _analyticsService;

    CarSavable& _carSavable;
    int _carIndex;
};

} // namespace game
