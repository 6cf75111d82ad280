#pragma once

#include <functional>

#include "highway/traffic/Vexar_TrafficCar.h"

namespace game {

class TrafficConfig;

/// Puts a random car of `config` on a lane, `marginKm` further along the road than `previous`, and
/// hands it to the traffic manager. `prepare` sees it before it is activated. Null, with an error,
/// when the config has no cars.
highway::Vexar_TrafficCar* SpawnTrafficCar(
    const TrafficConfig& config, int laneIndex, const engine::SceneObject& previous, float marginKm,
    const std::function<void(highway::Vexar_TrafficCar&)>& prepare = nullptr);

} // namespace game
