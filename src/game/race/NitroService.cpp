/*
 * Spends saved nitro charges and times the burn. Activate takes a charge from the current car,
 * saves, announces the start and sets the timer going; Tick moves the timer on, and its completion
 * announces the end through the same event with false.
 */
#include "game/race/NitroService.h"

#include "engine/log/Log.h"
#include "game/progress/CarSavable.h"

namespace game {

NitroService::NitroService(const NitroConfig& config, core::ISaveService& saveService)
    : _config(config), _saveService(saveService) {
    _timer.OnComplete.Subscribe(this, &NitroService::OnTimerComplete);
}

int NitroService::GetOwnedCount() const {
    return _saveService.GetData<CarSavable>().Value().CurrentCar().nitroOwned;
}

void NitroService::Activate() {
    engine::LogInfo("Nitro Activated");

    auto& cars = _saveService.GetData<CarSavable>();
    // The count is lowered without a test, so callers ask CanActivate first.
    --cars.Value().CurrentCar().nitroOwned;
    cars.NotifyChanges();
    _saveService.SaveData(cars);

    SetActive(true);
    _timer.Start(_config.maxDuration);
}

float NitroService::GetProgress() const {
    // With 2 seconds left of a 5-second burn this gives 0.4.
    return _timer.IsRunning() ? _timer.SecondsLeft() / _config.maxDuration : 1.0F;
}

void NitroService::SetActive(bool isActive) {
    _isActive = isActive;
    Activated.Invoke(isActive);
}

void NitroInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*nitroConfig);
    container.Bind<NitroService>();
}

} // namespace game
