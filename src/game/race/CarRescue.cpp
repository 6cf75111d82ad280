#include "game/race/CarRescue.h"

#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"
#include "game/race/CarHealth.h"
#include "game/race/RaceCarMovementHandler.h"

namespace game {

namespace {

/// A car is stranded below this many km/h, or this many metres from the right lane.
constexpr float STALLED_SPEED = 5.0F;
constexpr float OFF_ROAD_DISTANCE = 8.0F;

/// Longer than an engine takes to restart.
constexpr float RESCUE_SECONDS = 2.0F;

} // namespace

void CarRescue::Construct(IPlayerCarService& playerCarService, IUserInput& userInput) {
    _playerCarService = playerCarService;
    _userInput = userInput;
}

void CarRescue::OnFrame() {
    _strandedSeconds = NeedsHelp() ? _strandedSeconds + engine::Time::Delta() : 0.0F;

    if (_strandedSeconds > RESCUE_SECONDS) {
        _strandedSeconds = 0.0F;
        Object().Require<CarHealth>().Respawn();
    }
}

// Beyond the finish the car stands for good, and a wreck is put back by its death sequence. The
// right lane is the respawn lane, so a held car would be pulled out of its own.
bool CarRescue::NeedsHelp() const {
    return Object().Require<RaceCarMovementHandler>().IsEnabled() &&
           !Object().Require<CarHealth>().IsDead() && !_userInput->IsHold() && IsStranded();
}

bool CarRescue::IsStranded() const {
    const CarHealth& health = Object().Require<CarHealth>();
    return std::abs(_playerCarService->Player()->speed) < STALLED_SPEED ||
           glm::distance(health.RespawnPoint(), Object().Position()) > OFF_ROAD_DISTANCE;
}

} // namespace game
