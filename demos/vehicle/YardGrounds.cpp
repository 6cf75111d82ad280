/*
 * Puts together what stands in the demo scenes: layered ground, cars, cameras, and drive-in bays
 * that each carry one trigger behaviour. AddCar, AddBay and AddOrbit make the common part, and the
 * public functions add what sets each result apart. Heights near the ground are stacked so that
 * these flat surfaces do not coincide: dirt at -0.03, asphalt at 0, a bay's floor at 0.015 and
 * painted dashes at 0.03. AddPlayerCamera depends on the player vehicle, which has to be
 * registered before the call.
 */
#include "demos/vehicle/YardGrounds.h"

#include "content/cars/CarModels.h"
#include "content/theme/Palette.h"
#include "content/vehicle/CustomizerKit.h"
#include "content/vehicle/ProvingGround.h"
#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleLooks.h"
#include "content/vehicle/VehicleSetup.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/ui/WorldText.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_GasStation.h"
#include "vehicle/cameras/Drovik_Camera.h"
#include "vehicle/cameras/Drovik_ShowroomCamera.h"
#include "vehicle/scenery/VehicleTriggers.h"
#include "vehicle/ui/KitButton.h"
#include "vehicle/ui/KitLabels.h"

namespace demos {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using vehicle::Drovik_CarController;
namespace palette = content::palette;

namespace {

constexpr Color ASPHALT = Color::Hex(0x555A66);
constexpr Color BAY_FLOOR = Color::Hex(0x343850);
constexpr Color DIRT = Color::Hex(0xC9A468);
constexpr float YARD_SIZE = 260;
constexpr float FIELD_SIZE = 4000;

/// The field lies this much lower than the yard, and paint this much higher.
constexpr float STEP = 0.03F;

constexpr float MARKER_SPACING = 12;
constexpr int MARKER_ROWS = 10;
constexpr float LANE_WIDTH = 24;
constexpr Vec2 DASH_SIZE{0.25F, 4};

constexpr Vec3 BAY_SIZE{7, 4.5F, 8};
constexpr float BEAM = 0.35F;
constexpr float SIGN_SIZE = 1;
constexpr float SIGN_OUTLINE = 0.12F;
constexpr float LITRES_A_SECOND = 10;

constexpr float SHOWROOM_DISTANCE = 11;
constexpr float SHOWROOM_YAW = 220;
constexpr float SHOWROOM_PITCH = 22;

/// Below the car, which lifts it clear of the panels at the bottom of the screen.
constexpr Vec3 SHOWROOM_AIM{0, -1, 0};

/// With no road to follow, straight ahead is wherever the car points.
class OpenGroundHeading final : public engine::Component, public vehicle::IRoadHeading {
public:
    [[nodiscard]] float SteeringToRoad(engine::Quat /*rotation*/, float offsetAngle,
                                       float maxAngle) const override {
        // The offset as a share of maxAngle, so 15 out of 30 gives 0.5. The result is not clamped,
        // and maxAngle must not be 0.
        return offsetAngle / maxAngle;
    }
};

SceneObject& AddPlace(std::string name, Vec3 position) {
    SceneObject& place = SceneObject::Create(std::move(name));
    place.SetPosition(position);
    return place;
}

void AddShape(SceneObject& parent, Vec3 position, std::shared_ptr<Mesh> mesh,
              std::shared_ptr<Material> material) {
    SceneObject& shape = parent.AddChild("shape");
    shape.SetLocalPosition(position);
    shape.Add<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Makes a square of the given side. AddGround is given the material's name, while the colour goes
// only to the plane that is drawn.
SceneObject& AddSurface(const std::string& material, Color color, float height, float width) {
    SceneObject& ground = content::AddGround(material, engine::UP * height, Vec2(width));
    ground.Add<engine::MeshRenderer>(Mesh::Plane(Vec2(width)), Material::Create(color))
        .castsShadows = false;
    return ground;
}

void AddMarkings(SceneObject& yard) {
    const auto paint = Material::Create(engine::WHITE);
    const auto dash = Mesh::Plane(DASH_SIZE);

    for (int row = -MARKER_ROWS; row <= MARKER_ROWS; ++row) {
        // x starts at -130 + 6 = -124 and goes up by 24 to 116, which makes 11 columns. With rows
        // from -10 to 10, at z -120 to 120, that is 231 dashes, and all stay inside the yard's
        // edge at 130.
        for (float x = -YARD_SIZE / 2 + LANE_WIDTH / 4; x < YARD_SIZE / 2; x += LANE_WIDTH) {
            AddShape(yard, {x, STEP, static_cast<float>(row) * MARKER_SPACING}, dash, paint);
        }
    }
}

/// A coloured patch under an arch with a sign, and the trigger between them.
SceneObject& AddBay(std::string title, Color color, Vec3 place) {
    SceneObject& bay = AddPlace(title, place);
    auto& trigger = bay.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = BAY_SIZE;
    // Raised by half its height, the box stands on the ground, from 0 to 4.5.
    trigger.center = engine::UP * BAY_SIZE.y / 2.0F;

    const auto paint = Material::Create(color);
    AddShape(bay, engine::UP * STEP / 2.0F, Mesh::Plane({BAY_SIZE.x, BAY_SIZE.z}),
             Material::Create(BAY_FLOOR));
    // The extra BEAM makes the crossbar end flush with the posts: it reaches 3.675 to either side,
    // and so does a post centred at 3.5 with a width of 0.35.
    AddShape(bay, engine::UP * BAY_SIZE.y, Mesh::Box({BAY_SIZE.x + BEAM, BEAM, BEAM}), paint);
    for (const float side : {-1.0F, 1.0F}) {
        // Multiplying by component gives a centre at half the bay's width, half its height and the
        // middle of its depth: (-3.5, 2.25, 0) and (3.5, 2.25, 0).
        AddShape(bay, Vec3{side, 1, 0} * BAY_SIZE / 2.0F, Mesh::Box({BEAM, BAY_SIZE.y, BEAM}),
                 paint);
    }

    auto& sign = bay.AddChild("sign").Add<engine::WorldText>();
    sign.Object().SetLocalPosition(engine::UP * (BAY_SIZE.y + SIGN_SIZE));
    sign.Object().Add<vehicle::Drovik_UI_3DText>();
    sign.text = std::move(title);
    sign.style.size = SIGN_SIZE;
    sign.effects.outline = SIGN_OUTLINE;
    return bay;
}

// The root carries the vehicle kit, and the child "body" the model and its shadow. AddCustomizer
// and AddVehicleLooks take the controller that AddVehicleKit returns, so they follow it.
Drovik_CarController& AddCar(const std::string& carId, Vec3 place) {
    SceneObject& root = AddPlace(carId, place);
    SceneObject& body = root.AddChild("body");
    content::AddStockModel(body, carId);
    content::AddBlobShadow(body, carId);

    content::VehicleSetup setup = content::VehicleSetup::Standard();
    setup.input.autoReverse = true;

    Drovik_CarController& car = content::AddVehicleKit(root, setup);
    // The last argument tells the cars apart, as in "Yard_bandit"; being made from the id alone,
    // it is the same in whichever scene the car stands.
    content::AddCustomizer(car, body, carId, "Yard_" + carId);
    content::AddVehicleLooks(car, body);
    return car;
}

vehicle::Drovik_ShowroomCamera& AddOrbit(SceneObject& camera, SceneObject& target) {
    auto& orbit = camera.Add<vehicle::Drovik_ShowroomCamera>();
    orbit.target = target;
    orbit.distance = SHOWROOM_DISTANCE;
    orbit.aimOffset = SHOWROOM_AIM;
    orbit.orbitX = SHOWROOM_YAW;
    orbit.orbitY = SHOWROOM_PITCH;
    orbit.minY = SHOWROOM_PITCH / 2;
    return orbit;
}

SceneObject& AddCamera() {
    return SceneObject::Create("Camera").Add<engine::Camera>().Object();
}

} // namespace

void AddGrounds() {
    engine::Environment::Current().Apply(engine::Sky::Load("forest"));
    SceneObject& distance = SceneObject::Create("Distance").Add<engine::Backdrop>().Object();
    engine::Model::Load("locations/forest").Node("Backdrop").Instantiate(distance);

    AddSurface("Dirt", DIRT, -STEP, FIELD_SIZE);
    SceneObject& yard = AddSurface("Asphalt", ASPHALT, 0, YARD_SIZE);
    yard.Add<OpenGroundHeading>();
    AddMarkings(yard);
}

Drovik_CarController& AddPlayerCar() {
    Drovik_CarController& car = AddCar("bandit", {});
    // Finds the child by the name AddCar gave it, so the two have to change together.
    SceneObject& body = car.Object().Descendant("body");
    content::AddHeadlightBeams(body);
    content::AddKitExhausts(car, body);
    content::AddPart<vehicle::Drovik_FuelTank>(car.OtherAddonsManager()->Object());
    return car;
}

SceneObject& AddPatrolCar(Vec3 place) {
    Drovik_CarController& car = AddCar("kitsune", place);
    car.SetCanControl(false);

    vehicle::Drovik_Customizer& customizer = *car.Customizer();
    // The loadout is set by hand here, so a stored one must not be loaded over it.
    customizer.autoLoadLoadout = false;
    customizer.loadout.siren = 0;
    return car.Object();
}

SceneObject& AddPlayerCamera() {
    auto& cinematic = SceneObject::Create("CinematicCamera").Add<vehicle::Drovik_CinematicCamera>();
    cinematic.Object().SetPosition(cinematic.postOffset);
    content::AddPart<vehicle::Drovik_FOVForCinematicCamera>(cinematic.Object());

    SceneObject& camera = AddCamera();
    camera.Add<vehicle::Drovik_Camera>().cinematicCamera = cinematic;
    // The orbit is on the same object as Drovik_Camera and starts disabled, so the two do not both
    // move the camera.
    AddOrbit(camera, vehicle::PlayerVehicle()->Object()).SetEnabled(false);
    return camera;
}

void AddShowroomCamera(SceneObject& target) {
    AddOrbit(AddCamera(), target);
}

void AddWorkshop(Vec3 place) {
    AddBay("WORKSHOP", palette::GOLD, place).Add<vehicle::Drovik_CustomizationStation>();
}

void AddGasStation(Vec3 place) {
    AddBay("FUEL", palette::GREEN, place).Add<vehicle::Drovik_GasStation>().refillSpeed =
        LITRES_A_SECOND;
}

// The exit is a place of its own and not a child of the bay, so its position is in world space.
void AddTeleporter(Vec3 place, Vec3 exit) {
    AddBay("TO THE START", palette::BLUE, place).Add<vehicle::Drovik_Teleporter>().spawnPoint =
        AddPlace("spawnPoint", exit);
}

void AddFlyingTeleporter(Vec3 place, Vec3 exit) {
    auto& gate =
        AddBay("ANOTHER LAP", palette::PURPLE, place).Add<vehicle::Drovik_TransportOnTrigger>();
    gate.transportToHere = AddPlace("transportToHere", exit);
    // Speed and heading are carried through, so the car drives on from the exit.
    gate.resetVelocity = false;
    gate.resetRotation = false;
}

} // namespace demos
