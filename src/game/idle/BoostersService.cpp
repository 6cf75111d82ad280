/*
 * Runs a countdown for each booster and announces its start and its end through OnActiveChanged.
 */
#include "game/idle/BoostersService.h"

namespace game {

BoosterProcessor::BoosterProcessor(int timerDuration) : _timerDuration(timerDuration) {
    _timer.OnComplete.Subscribe(this, [this] { OnActiveChanged.Invoke(false); });
}

void BoosterProcessor::Run() {
    OnActiveChanged.Invoke(true);
    _timer.Start(static_cast<float>(_timerDuration));
}

BoostersService::BoostersService(const BoosterConfig& config) : _config(config) {
    // Each processor is built inside its map node, because its timer's callback holds its address
    // and nodes do not move. BoosterType::None gets no entry, so looking it up throws
    // std::out_of_range.
    _processors.try_emplace(BoosterType::Stamina, config.staminaDurationSec);
    _processors.try_emplace(BoosterType::Speed, config.speedDurationSec);
    _processors.try_emplace(BoosterType::Income, config.incomeDurationSec);
    _processors.try_emplace(BoosterType::SuperCar, config.superCarDurationSec);
}

void BoostersService::Tick() {
    for (auto& [type, processor] : _processors) {
        processor.Tick();
    }
}

void BoostersInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*config);
    container.Bind<BoostersService>();
}

} // namespace game
