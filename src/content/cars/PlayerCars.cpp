/*
 * Registers two templates for each car id, a complete car to drive and a plain one for the garage.
 * A driven car is assembled in a fixed order: the regular body, the vehicle kit with its
 * controller, steering, then a second body for the super car that hangs on the same root and
 * follows the same controller. Detail is trimmed once both bodies exist, and the idle parts, race
 * parts and close-up cameras come last. The steps find each other's work through the car object,
 * so moving one can leave a later lookup with nothing to find.
 */
#include "content/cars/PlayerCars.h"

#include "content/cars/CarEffects.h"
#include "content/cars/CarModels.h"
#include "content/race/RaceCarParts.h"
#include "content/theme/Palette.h"
#include "content/tuning/CloseUps.h"
#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleLooks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/car/CarLaneChanger.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/CarSteeringHelper.h"
#include "game/car/CustomizeCarController.h"
#include "game/car/IdleNpcDetector.h"
#include "game/garage/GarageSetup.h"
#include "game/idle/CarAccelerationHandler.h"
#include "game/idle/ExhaustAccelerationEffects.h"
#include "game/idle/PlayerCarSkinChanger.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "game/tuning/CarAttachments.h"

namespace content {

using engine::SceneObject;

namespace {

// Each id is used three ways: in both template names, as in "Cars/dart" and "GarageCars/dart", for
// the model and for the blob shadow.
constexpr const char* CAR_IDS[] = {"pebble", "dart",  "rancher", "bandit", "flurry",
                                   "regent", "talon", "kitsune", "halo"};
// Kept out of CAR_IDS, so it gets no template of its own and is built as a second skin on each
// driven car.
constexpr const char* SUPER_CAR_ID = "nova";

// Each pair holds one value per mode. A race allows a smaller wheel angle, 29 against 38, and a
// slightly lower multiplier, 1.3 against 1.4.
constexpr game::ValuePair WHEEL_MAX_ANGLE{.idle = 38, .race = 29};
constexpr game::ValuePair STEER_MULTIPLIER{.idle = 1.4F, .race = 1.3F};
constexpr game::ValuePair STEER_SPEED{.idle = 1.5F, .race = 1.5F};
constexpr engine::Vec2 BODY_TURN_RATES{0, 20};

/// Twice a car's length: the lane is left only with room to spare at both ends.
constexpr engine::Vec3 SIDE_CHECK_SIZE{1, 2, 8};

/// On the road their shadows are lost in that of the body, and in the blob under it.
constexpr std::string_view SHADOWLESS_PARTS[] = {"hood", "front_bumper", "rear_bumper", "exhaust",
                                                 "wheels"};

/// In metres: only a close-up looks through the spokes.
constexpr float CALIPER_RANGE = 9;

/// Turns a wheel that only shows, as one that the car really runs on.
class WheelMimic final : public engine::Component {
public:
    // The hub of the same name on the regular body. It is read without a check, so it must be set
    // before the first late frame.
    engine::Handle<SceneObject> source;

private:
    void OnLateFrame() override { Object().SetRotation(source->Rotation()); }
};

// Goes by the start of a mesh's name, with case: "exhaust_2" would count as "exhaust", but "Hood"
// would not count as "hood". Inactive meshes are included because the super car's body is already
// switched off here.
void SkipUnseenDetail(SceneObject& car) {
    for (auto* mesh : car.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        const auto isPart = [&](std::string_view part) {
            return mesh->Object().Name().starts_with(part);
        };

        if (std::ranges::any_of(SHADOWLESS_PARTS, isPart)) {
            mesh->castsShadows = false;
        } else if (isPart("Caliper")) {
            mesh->range = CALIPER_RANGE;
        }
    }
}

// Needs the controller and the regular body's hubs to exist, so it comes after the vehicle kit and
// the tunable model.
void AddSuperCarSkin(SceneObject& car, SceneObject& regularBody) {
    SceneObject& body = car.AddChild("superCarBody");
    AddStockModel(body, SUPER_CAR_ID);
    AddBlobShadow(body, SUPER_CAR_ID);
    // Hubs are paired by name, so both models must have every hub in WHEEL_HUBS.
    for (const std::string_view hub : WHEEL_HUBS) {
        body.Descendant(hub).Add<WheelMimic>().source = regularBody.Descendant(hub);
    }
    AddVehicleLooks(car.Require<vehicle::Drovik_CarController>(), body);
    body.SetActive(false);

    auto& skin = car.Add<game::PlayerCarSkinChanger>();
    skin.regularBody = regularBody;
    skin.superCarBody = body;
    skin.changeGfx = AddSparkle(car, "changeGfx", palette::PURPLE);
}

void AddSteering(SceneObject& car) {
    auto& steering = car.Add<game::CustomizeCarController>();
    steering.wheelMaxAngle = WHEEL_MAX_ANGLE;
    steering.steerMultiplier = STEER_MULTIPLIER;
    steering.steerSpeed = STEER_SPEED;

    car.Add<game::CarLaneChanger>().SetIdleMode(true);
}

void AddIdleParts(SceneObject& car) {
    car.Add<game::CarSteeringHelper>().rotationSpeedMinMax = BODY_TURN_RATES;

    auto& detector = car.Add<game::IdleNpcDetector>();
    // The mask holds just the layer that traffic cars are put on when they are built, so things on
    // other layers do not count as neighbours.
    detector.othersMask = engine::LayerMask::Of({game::SimpleTrafficCar::LAYER});
    detector.boxCastSize = SIDE_CHECK_SIZE;

    auto& pedals = car.Add<game::CarAccelerationHandler>();
    pedals.isIdleMode = true;
    pedals.exhaustAccelerationEffects = AddExhaustEffects(car);

    AddIncomeTexts(car);
}

void BuildPlayerCar(SceneObject& car, const std::string& id) {
    SceneObject& body = car.AddChild("regularBody");
    AddTunableModel(body, id).buyVfx = AddSparkle(car, "buyVfx", palette::GOLD);
    AddBlobShadow(body, id);

    AddVehicleLooks(AddVehicleKit(car), body);
    car.Add<game::CarPlayerActor>();
    AddSteering(car);

    AddSuperCarSkin(car, body);
    // Has to follow both bodies to reach the meshes of each. What the calls below add is left as
    // it is.
    SkipUnseenDetail(car);
    AddIdleParts(car);
    AddRaceParts(car);
    AddCloseUpCameras(car);
}

void BuildGarageCar(SceneObject& car, const std::string& id) {
    AddTunableModel(car.AddChild("body"), id);
    car.Add<game::GarageSetup>().shadowGO = AddBlobShadow(car, id);
}

} // namespace

void RegisterPlayerCarTemplates() {
    // The copy into a std::string lets the prefix be joined with +, and each builder captures it
    // by value because it can run after this loop has ended.
    for (const std::string id : CAR_IDS) {
        engine::RegisterTemplate("Cars/" + id, [id](SceneObject& car) { BuildPlayerCar(car, id); });
        engine::RegisterTemplate("GarageCars/" + id,
                                 [id](SceneObject& car) { BuildGarageCar(car, id); });
    }
}

} // namespace content
