#include "tools/playtest/RaceDriver.h"

#include "core/save/ISaveService.h"
#include "engine/injection/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/progress/CarSavable.h"
#include "game/race/RaceCarMovementHandler.h"
#include "game/race/RaceLevelConfig.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "highway/lanes/Vexar_Lane.h"

namespace playtest {
namespace {

constexpr double GLANCE_SECONDS = 0.1;
constexpr float SIGHT_METRES = 400;

/// Between the middles of two cars that just clear each other, in metres.
constexpr float CLEARANCE = 7;
constexpr float LANE_CHANGE_SECONDS = 1.0F;

/// Dropping back in behind a car takes this many lane changes' worth of road.
constexpr float MERGING_CAUTION = 1.5F;

/// A slow car ahead is overtaken from this far behind it, and from further at speed.
constexpr float OVERTAKING_GAP = 35;

/// The share of a car's rating that comes from power levels rather than from parts.
constexpr float POWER_SHARE = 0.8F;

/// A traffic car: metres ahead of the player, and its speed along the road in m/s.
struct Sighting {
    float gap;
    float speed;
    bool isOnLeft;
};

std::vector<Sighting> LookAround(engine::Vec3 position) {
    const auto traffic = engine::LayerMask::Of({game::SimpleTrafficCar::LAYER});

    std::vector<Sighting> cars;
    for (const auto* hit : engine::Physics::OverlapSphere(position, SIGHT_METRES, traffic)) {
        const auto* car = hit->Object().GetInParent<game::SimpleTrafficCar>();
        const float gap = car->Object().Position().z - position.z;

        if (gap > -CLEARANCE && car->currentLane) {
            cars.push_back(
                {gap, hit->AttachedRigidbody()->Velocity().z, car->currentLane->leftSide});
        }
    }

    std::ranges::sort(cars, {}, &Sighting::gap);
    return cars;
}

} // namespace

bool RaceDriver::DriveUntil(const std::function<bool()>& isReached, double timeout) {
    for (double driven = 0; driven < timeout && !isReached(); driven += GLANCE_SECONDS) {
        Hold(WantsLeftLane());
        _game.Step(GLANCE_SECONDS);
    }

    Hold(false);
    return isReached();
}

void RaceDriver::Hold(bool isHolding) {
    if (std::exchange(_isHolding, isHolding) == isHolding) {
        return;
    }

    if (isHolding) {
        const auto& screen = engine::PerRun<engine::Screen>();
        _game.Down(engine::Vec2(screen.width, screen.height) / 2.0F);
    } else {
        _game.Up();
    }
}

bool RaceDriver::WantsLeftLane() const {
    const auto& player =
        *engine::Scenes().ActiveContainer().Resolve<game::IPlayerCarService>().Player();
    const std::vector<Sighting> cars = LookAround(player.Object().Position());

    const auto ahead = std::ranges::find(cars, false, &Sighting::isOnLeft);
    if (ahead == cars.end()) {
        return false;
    }

    const float speed = player.speed / engine::MPS_TO_KMH;
    const float braking = std::max(speed - ahead->speed, 0.0F) * LANE_CHANGE_SECONDS;
    if (_isHolding && ahead->gap < CLEARANCE + braking * MERGING_CAUTION) {
        return true; // Too late to drop back in behind it.
    }

    const float topSpeed =
        player.Object().Require<game::RaceCarMovementHandler>().maxSpeed / engine::MPS_TO_KMH;
    const float passingSpeed = (speed + topSpeed) / 2;
    const float passingSeconds =
        (ahead->gap + CLEARANCE) / std::max(passingSpeed - ahead->speed, 1.0F) +
        LANE_CHANGE_SECONDS;

    const auto isInTheWay = [&](const Sighting& car) {
        const float approach = std::max(topSpeed - car.speed, 0.0F) * passingSeconds;
        return car.isOnLeft && car.gap - approach < CLEARANCE;
    };
    return ahead->gap < OVERTAKING_GAP + braking && std::ranges::none_of(cars, isInTheWay);
}

void QualifyForRace(int projectIndex, int number) {
    engine::Container& project = engine::Scenes().ProjectContainer();
    game::CarData& cars = project.Resolve<core::ISaveService>().GetData<game::CarSavable>().Value();
    cars.cars.resize(projectIndex + 1);
    cars.selectedCarIndex = projectIndex;

    const game::LevelConfig& level = project.Resolve<game::LevelConfigLoader>().Load();
    game::CarDataItem& car = cars.CurrentCar();
    car.raceDone = number;
    car.raceRating = level.raceLevelConfig->Get(number - 1).rating;
    car.speed = engine::RoundToInt(POWER_SHARE * static_cast<float>(car.raceRating - 1));
}

} // namespace playtest
