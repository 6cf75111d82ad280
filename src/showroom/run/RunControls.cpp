/*
 * Two small controls of a run. One passes the countdown event on to its animator while it is
 * enabled; the other copies its pressed flag to the player's car on every frame.
 */
#include "showroom/run/RunControls.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "highway/player/Vexar_Events.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/services/Drovik_SceneManager.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Lights.h"

namespace showroom {

void Vexar_UI_CountDown::OnEnable() {
    highway::Vexar_Events::Instance().OnCountDownStarted.Subscribe(
        this, [this] { Object().Require<engine::Animator>().SetTrigger("Count"); });
}

void Vexar_UI_CountDown::OnDisable() {
    highway::Vexar_Events::Instance().OnCountDownStarted.Unsubscribe(this);
}

void Vexar_UI_Horn::OnEnable() {
    if (!vehicle::Drovik_Settings::Instance().mobileControllerEnabled) {
        Object().SetActive(false);
    }
}

void Vexar_UI_Horn::OnFrame() {
    const auto& car = vehicle::Drovik_SceneManager::Instance().activePlayerVehicle;
    // No car may be active, or it may have no lights. Otherwise the flag is written both ways, so
    // letting go also turns the beams off.
    if (car && car->Lights() != nullptr) {
        car->Lights()->highBeamHeadlights = isPressing;
    }
}

} // namespace showroom
