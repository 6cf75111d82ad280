/*
 * Sets the time scale back to normal on the first frame, whatever the scene before left behind.
 * SpawnPlayer, which runs only when called, places a car, gives it its speed and then announces
 * it, so listeners receive a player that is already rolling.
 */
#include "game/race/PlayerCreator.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_Player.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/services/Drovik.h"

namespace game {

void PlayerCreator::OnFirstFrame() {
    engine::Time::SetScale(1.0F);
}

highway::Vexar_Player& PlayerCreator::SpawnPlayer() {
    engine::SceneObject& car =
        vehicle::Drovik::SpawnJastel(carTemplate, spawnLocation->Position(),
                                     spawnLocation->Rotation(), true, true, true)
            .Object();

    player = car.Require<highway::Vexar_Player>();
    player->canCrash = true;
    // The field is in km/h and the body takes metres per second: 60 becomes about 16.7.
    car.Require<engine::Rigidbody>().SetVelocity(engine::FORWARD * minimumSpeedAtStart /
                                                 engine::MPS_TO_KMH);

    highway::Vexar_Events::Event_OnPlayerSpawned(*player);
    return *player;
}

} // namespace game
