/*
 * Holds the state of the payment clock between ticks and borrows the services it reads from. Tick
 * is the only caller of Pay, and Pay asks IncomePerSide for the sum each time.
 */
#pragma once

#include "core/haptics/IVibrationsService.h"
#include "core/save/ISaveService.h"
#include "engine/injection/Lifecycle.h"
#include "engine/scene/Handle.h"
#include "game/car/PlayerCarServices.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CarStaminaSystem.h"
#include "game/idle/CarUpgradesService.h"

namespace game {

class IncomeTextSpawner;

/// Pays the player for every completed half second of a drive, once for each side of the car.
class EarnMoneySystem final : public engine::ITickable, public engine::IInitializable {
public:
    static constexpr float TICK_SECONDS = 0.5F;
    // Has to match the number of labels that IncomeTextSpawner shows, since each label stands for
    // one share.
    static constexpr int SIDES = 2;

    EarnMoneySystem(core::ISaveService& saveService, IdlePlayerCarService& carService,
                    const CarUpgradesService& upgrades, const CarStaminaSystem& stamina,
                    BoostersService& boosters, core::IVibrationsService& vibrations);

    void Initialize() override;
    void Tick() override;

private:
    [[nodiscard]] float IncomePerSide() const;
    void Pay();

    core::ISaveService& _saveService;
    IdlePlayerCarService& _carService;
    const CarUpgradesService& _upgrades;
    const CarStaminaSystem& _stamina;
    BoostersService& _boosters;
    core::IVibrationsService& _vibrations;

    // Empty until Tick finds it among the car's children.
    engine::Handle<IncomeTextSpawner> _textSpawner;
    // Seconds driven since the last payment or pause. It is below TICK_SECONDS whenever Tick
    // returns.
    float _currentDelay = 0;
};

} // namespace game
