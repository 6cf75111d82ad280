#include "game/race/hud/UiSpeedView.h"

#include "engine/text/NumberFormat.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "vehicle/Drovik_CarController.h"

namespace game {

namespace {

constexpr float MAX_SPEED = 999.0F;

/// The dial flatters the car.
constexpr float DISPLAY_FACTOR = 1.375F;

/// Keeps the needle off its stop at the limiter.
constexpr float SPARE_RPM = 300.0F;

} // namespace

void UiSpeedView::Construct(IPlayerCarService& playerCarService) {
    _playerCarService = playerCarService;
}

void UiSpeedView::OnFrame() {
    if (_playerCarService->Player() == nullptr) {
        return;
    }

    const vehicle::Drovik_CarController& car = _playerCarService->Player()->CarController();

    // A wreck's controller is off, and still holds the speed of the impact.
    const float shownSpeed = car.IsEnabled() ? engine::Clamp(car.speed, 0, MAX_SPEED) : 0.0F;
    speed->text = engine::FormatGrouped(shownSpeed * DISPLAY_FACTOR);
    gearBox->text = engine::FormatGrouped(car.currentGear + 1);
    speedSlider->SetMaxValue(car.maxEngineRPM + SPARE_RPM);
    speedSlider->SetValue(car.engineRPM);
}

} // namespace game
