/*
 * Passes spawns, deaths and car changes on to the subscribers of the one shared instance, handing
 * over the player and the rewards by reference, without a copy.
 */
#include "highway/player/Vexar_Events.h"

#include "engine/scene/Runtime.h"

namespace highway {

Vexar_Events& Vexar_Events::Instance() {
    return engine::PerRun<Vexar_Events>();
}

void Vexar_Events::Event_OnPlayerSpawned(Vexar_Player& player) {
    Instance().OnPlayerSpawned.Invoke(player);
}

void Vexar_Events::Event_OnPlayerDied(Vexar_Player& player, const RunRewards& scores) {
    Instance().OnPlayerDied.Invoke(player, scores);
}

void Vexar_Events::Event_OnVehicleChanged(int carIndex) {
    Instance().OnVehicleChanged.Invoke(carIndex);
}

} // namespace highway
