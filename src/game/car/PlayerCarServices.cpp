/*
 * Gathers the parts of a freshly spawned car for the other systems of a scene. The idle and the
 * race service differ in the mode they pass to TakeOver, which switches the components of that
 * mode on and those of the other off, looks up the parts, and connects a new input record. The
 * race service drops its references when disposed.
 */
#include "game/car/PlayerCarServices.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/car/CarLaneChanger.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/CustomizeCarController.h"
#include "game/car/IIdleOnlyComponent.h"
#include "game/car/IRaceOnlyComponent.h"
#include "game/car/NpcDetector.h"
#include "game/tuning/CarAttachments.h"
#include "game/tuning/TuningCamerasSwitcher.h"
#include "vehicle/input/Drovik_InputManager.h"

namespace game {

using engine::SceneObject;

namespace {

// Both groups are visited each time, so a component left on for the other mode is switched off.
void SwitchComponents(const SceneObject& car, LevelMode mode) {
    for (IIdleOnlyComponent* component : car.GetAll<IIdleOnlyComponent>()) {
        component->SetEnable(mode == LevelMode::Idle);
    }
    for (IRaceOnlyComponent* component : car.GetAll<IRaceOnlyComponent>()) {
        component->SetActive(mode == LevelMode::Race);
    }
}

/// A car has a detector for each mode: this finds the one that is of that mode only.
template <class ModeOnly>
NpcDetector* FindDetector(const SceneObject& car) {
    for (NpcDetector* detector : car.GetAll<NpcDetector>()) {
        // The mode interfaces are not bases of NpcDetector, so this casts across to the other base
        // of the concrete class. It gives null when the detector is not of that mode.
        if (dynamic_cast<ModeOnly*>(detector) != nullptr) {
            return detector;
        }
    }
    return nullptr;
}

} // namespace

void PlayerCarService::TakeOver(highway::Vexar_Player& player, LevelMode mode) {
    const SceneObject& car = player.Object();
    _player = car.Require<CarPlayerActor>();
    SwitchComponents(car, mode);

    _laneChanger = car.Get<CarLaneChanger>();
    // Only a race sets the flag, to false; in idle mode the lane changer keeps the value it has.
    if (mode == LevelMode::Race) {
        _laneChanger->SetIdleMode(false);
    }

    _attachments = car.GetInChildren<CarAttachments>();
    _npcDetector = mode == LevelMode::Idle ? FindDetector<IIdleOnlyComponent>(car)
                                           : FindDetector<IRaceOnlyComponent>(car);
    _paramsApplier = car.Require<CustomizeCarController>();
    // Init applies the steering at once and needs the player, so _player must be set before this.
    _paramsApplier->Init(mode, *_player);
    _camerasSwitcher = car.GetInChildren<TuningCamerasSwitcher>();

    // The record is shared with the input manager, so steering written through the service reaches
    // the vehicle. Each takeover makes a new one, and a pointer to the earlier record should not
    // be kept.
    _input = std::make_shared<vehicle::Drovik_Inputs>();
    vehicle::Drovik_InputManager::Instance().OverrideInputs(_input);
}

// Sets the references to null and leaves the car itself alone: no component is switched off here.
void PlayerCarService::ForgetCar() {
    _player = nullptr;
    _laneChanger = nullptr;
    _attachments = nullptr;
    _npcDetector = nullptr;
    _camerasSwitcher = nullptr;
}

void IdlePlayerCarService::Assign(highway::Vexar_Player& player) {
    engine::LogInfo("Assign player for IDLE service");
    TakeOver(player, LevelMode::Idle);
}

void RacePlayerCarService::Assign(highway::Vexar_Player& player) {
    engine::LogInfo("Assign player for RACE service");
    TakeOver(player, LevelMode::Race);
}

void RacePlayerCarService::Dispose() {
    engine::LogInfo("Dispose Race car service");
    ForgetCar();
}

} // namespace game
