#include "content/cars/TrafficCars.h"

#include "content/cars/CarModels.h"
#include "content/road/Roads.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "game/traffic/AnimatedFakeLight.h"
#include "game/traffic/MaterialRandomizer.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "vehicle/services/Drovik_Settings.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using game::SimpleTrafficCar;

namespace {

constexpr const char* MODELS[] = {"sedan", "taxi", "compact", "suv", "van", "minibus", "truck"};
constexpr std::string_view ALWAYS_YELLOW = "taxi";

constexpr Color PAINTS[] = {Color::Hex(0xF0281A), Color::Hex(0x00AEF0), Color::Hex(0x14C4A8),
                            Color::Hex(0xF4F4F8), Color::Hex(0x7A48E8), Color::Hex(0xFF8A1E),
                            Color::Hex(0x5CC93A), Color::Hex(0x2C50D8), Color::Hex(0xFF6FA8)};

// In km/h. Idle traffic is slower than the player's cruise, so that it never runs into the car.
constexpr float IDLE_SPEED = 24;
constexpr float RACE_SPEED = 40;

/// In metres. From further away a wheel is a few dark pixels in the car's blob shadow.
constexpr float WHEEL_RANGE = 70;

void AddPaints(SceneObject& car) {
    auto& randomizer = car.Add<game::MaterialRandomizer>();
    randomizer.mesh = car.Descendant("Body").Require<engine::MeshRenderer>();

    for (const Color color : PAINTS) {
        randomizer.materials.push_back(randomizer.mesh->materials.front()->Clone());
        randomizer.materials.back()->baseColor = color;
    }
}

void AddBody(SceneObject& car) {
    // The body alone, which is clear of the road: traffic is held at its height and rubs on
    // nothing.
    const engine::Bounds& hull =
        car.Descendant("Body").Require<engine::MeshRenderer>().mesh->LocalBounds();

    auto& collider = car.Add<engine::BoxCollider>();
    collider.center = hull.Center();
    collider.size = hull.Size();

    auto& shadow = car.Add<engine::BlobShadow>();
    shadow.size = {hull.Size().x, hull.Size().z};
    shadow.center = {0, 0, hull.Center().z};
}

void AddWheels(SimpleTrafficCar& driver) {
    for (const std::string_view hub : WHEEL_HUBS) {
        SceneObject& wheel = driver.Object().Descendant(hub);
        if (hub.starts_with("WheelF")) {
            wheel.SetName(SimpleTrafficCar::FRONT_WHEEL);
        }
        driver.wheelModels.emplace_back(wheel);

        auto& renderer = wheel.Require<engine::MeshRenderer>();
        renderer.castsShadows = false;
        renderer.range = WHEEL_RANGE;
    }
}

void BuildTrafficCar(SceneObject& car, const std::string& model, float speed) {
    car.SetLayer(engine::Layer::Named(SimpleTrafficCar::LAYER));
    engine::Model::Load("traffic/" + model).Instantiate(car);
    AddBody(car);
    if (model != ALWAYS_YELLOW) {
        AddPaints(car);
    }

    auto& driver = car.Add<SimpleTrafficCar>();
    driver.SetRigidbodySettings();
    driver.maximumSpeed = speed;
    driver.direction = SimpleTrafficCar::WITH_PLAYER;
    driver.collisionLayer =
        engine::LayerMask::Of({vehicle::Drovik_Settings::Instance().DrovikLayer});
    AddWheels(driver);

    driver.fakeLight = car.Add<game::AnimatedFakeLight>();
    driver.fakeLight->group = car.Descendant("Flash");
    driver.fakeLight->group->SetActive(false);
}

} // namespace

void RegisterTrafficTemplates() {
    // A wreck keeps driving the way it faces. Held by a rail it would block the road for good.
    engine::Physics::IgnoreLayerCollision(engine::Layer::Named(SimpleTrafficCar::LAYER),
                                          engine::Layer::Named(RAIL_LAYER));

    for (const std::string model : MODELS) {
        engine::RegisterTemplate("Traffic/Idle/" + model, [model](SceneObject& car) {
            BuildTrafficCar(car, model, IDLE_SPEED);
        });
        engine::RegisterTemplate("Traffic/Race/" + model, [model](SceneObject& car) {
            BuildTrafficCar(car, model, RACE_SPEED);
        });
    }
}

} // namespace content
