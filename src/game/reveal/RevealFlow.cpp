/*
 * Runs a reveal as a chain of callbacks. Each spin hides the button and names the method that the
 * reel's completion event will call. The end of the car spin sends the car in, and its arrival and
 * the end of the location spin are handed to the subclass. Construct has to come first, because
 * the spins and the scene change use what it stores.
 */
#include "game/reveal/RevealFlow.h"

#include "game/progress/CarSavable.h"

namespace game {
namespace {

constexpr float SECONDS_BEFORE_LEAVING = 1;

} // namespace

void RevealFlow::SpinCars() {
    PrepareSpin(&RevealFlow::OnCarsStopped);
    slotMachine->StartCarSlotMachine(_index);
}

void RevealFlow::SpinLocations() {
    PrepareSpin(&RevealFlow::OnLocationsStopped);
    slotMachine->StartLocationSlotMachine(_index);
}

void RevealFlow::GoToIdleScene() {
    _sceneService->SwitchScene(core::SceneKey::Idle);
}

void RevealFlow::Construct(core::ISaveService& saveService, core::ISceneService& sceneService) {
    _index = saveService.GetData<CarSavable>().Value().selectedCarIndex;
    _sceneService = &sceneService;
}

void RevealFlow::OfferSpin(void (RevealFlow::*spin)()) {
    button->Object().SetActive(true);
    // One button serves both spins. Without this, a press for the locations would start the cars
    // as well.
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, spin);
}

void RevealFlow::OnFirstFrame() {
    engine::Time::SetScale(1);
    carSlotController->Completed.Subscribe(this, &RevealFlow::OnCarArrived);
    Begin();
}

void RevealFlow::OnCarsStopped() {
    carSlotController->ShowCar(_index);
}

void RevealFlow::PrepareSpin(void (RevealFlow::*onStopped)()) {
    button->Object().SetActive(false);
    slotMachine->OnSpinningCompleted.Unsubscribe(this);
    slotMachine->OnSpinningCompleted.Subscribe(this, onStopped);
}

void SlotMachineSceneController::OnLocationsStopped() {
    engine::CallAfter(this, SECONDS_BEFORE_LEAVING, [this] { GoToIdleScene(); });
}

} // namespace game
