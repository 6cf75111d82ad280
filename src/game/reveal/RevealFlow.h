#pragma once

#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/ui/Button.h"
#include "game/reveal/CarSlotController.h"
#include "game/reveal/SlotMachine.h"

namespace game {

/// The steps that every reveal takes: the car reel spins, the car drives in, the location reel
/// spins. A subclass says what leads from one to the next.
class RevealFlow : public engine::Component {
public:
    void SpinCars();
    void SpinLocations();
    void GoToIdleScene();

    engine::Handle<SlotMachine> slotMachine;
    engine::Handle<CarSlotController> carSlotController;

    /// The spin button.
    engine::Handle<engine::Button> button;

protected:
    void Construct(core::ISaveService& saveService, core::ISceneService& sceneService);

    /// The project that is revealed.
    [[nodiscard]] int Index() const { return _index; }

    /// Shows the button, whose press then runs `spin` and nothing else.
    void OfferSpin(void (RevealFlow::*spin)());

private:
    void OnFirstFrame() final;
    void OnCarsStopped();

    virtual void Begin() = 0;
    virtual void OnCarArrived() = 0;
    virtual void OnLocationsStopped() = 0;

    /// Hides the button and has `onStopped` called at the end of the coming spin.
    void PrepareSpin(void (RevealFlow::*onStopped)());

    core::ISceneService* _sceneService = nullptr;
    int _index = 0;
};

/// The reveal from the third project on: a press for each reel, and no dialog.
class SlotMachineSceneController final : public RevealFlow {
public:
    using RevealFlow::Construct;

private:
    void Begin() override { OfferSpin(&RevealFlow::SpinCars); }
    void OnCarArrived() override { OfferSpin(&RevealFlow::SpinLocations); }
    void OnLocationsStopped() override;
};

} // namespace game
