/*
 * Stops and starts the player's car by switching its controller and restarting its engine. Both
 * ways go through RestartEngine, which finishes in a later frame.
 */
#include "game/car/CarPlayerActor.h"

#include "engine/async/Wait.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/drivetrain/Drovik_Clutch.h"
#include "vehicle/drivetrain/Drovik_Engine.h"

namespace game {

void CarPlayerActor::FullStop() {
    CarController().Clutch()->Reload();
    CarController().Engine()->Reload();
    RestartEngine();

    // The restart is still waiting here, so the engine starts again while the controller is
    // already off.
    CarController().SetEnabled(false);
    Rigid().SetVelocity({});
}

void CarPlayerActor::StartEngine() {
    CarController().SetEnabled(true);
    RestartEngine();
}

engine::Task<> CarPlayerActor::RestartEngine() {
    CarController().Engine()->StopEngine();

    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    CarController().Engine()->StartEngine();
}

} // namespace game
