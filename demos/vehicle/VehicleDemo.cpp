#include "demos/vehicle/VehicleDemo.h"

#include "content/vehicle/ProvingGround.h"
#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleSetup.h"
#include "demos/vehicle/DemoDashboard.h"
#include "demos/vehicle/LoopingChase.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/services/Drovik.h"

namespace demos {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr float ROAD_WIDTH = 12;
constexpr float FIELD_WIDTH = 1000;
constexpr float LENGTH = 1200;

constexpr float MARKER_SPACING = 20;
constexpr Vec2 DASH_SIZE{0.2F, 6};
constexpr float DASH_HEIGHT = 0.03F;
constexpr engine::Vec3 POST_SIZE{0.15F, 1, 0.15F};

void AddSurface(const std::string& material, Color color, float x, float width) {
    const Vec2 size{width, LENGTH};
    content::AddGround(material, {x, 0, 0}, size)
        .Add<engine::MeshRenderer>(engine::Mesh::Plane(size), engine::Material::Create(color));
}

void AddMarkers(SceneObject& road) {
    const auto paint = engine::Material::Create(engine::WHITE);
    const auto dash = engine::Mesh::Plane(DASH_SIZE);
    const auto post = engine::Mesh::Box(POST_SIZE);
    const auto place = [&](const auto& mesh, engine::Vec3 position) {
        SceneObject& marker = road.AddChild("Marker");
        marker.SetLocalPosition(position);
        marker.Add<engine::MeshRenderer>(mesh, paint);
    };

    for (float z = -LENGTH / 2; z < LENGTH / 2; z += MARKER_SPACING) {
        place(dash, {0, DASH_HEIGHT, z});
        place(post, {-ROAD_WIDTH / 2, POST_SIZE.y / 2, z});
        place(post, {ROAD_WIDTH / 2, POST_SIZE.y / 2, z});
    }
}

void AddRoad() {
    AddSurface("Asphalt", Color::Hex(0x555a66), 0, ROAD_WIDTH);
    for (const float side : {-1.0F, 1.0F}) {
        AddSurface("Dirt", Color::Hex(0xc9a468), side * (ROAD_WIDTH + FIELD_WIDTH) / 2,
                   FIELD_WIDTH);
    }

    SceneObject& road = SceneObject::Create("Road");
    road.Add<content::StraightRoadHeading>();
    AddMarkers(road);
}

/// The car as it leaves the factory: of each tuning slot only the stock part.
void AddStockModel(SceneObject& root) {
    for (const engine::ModelNode& node : engine::Model::Load("cars/bandit").Root().children) {
        const engine::ModelNode* stock = node.Find(node.name + "_stock");
        (stock != nullptr ? *stock : node).Instantiate(root);
    }

    const engine::ModelNode& wheel = engine::Model::Load("cars/wheels").Node("wheels_stock_bandit");
    for (const std::string_view hub : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        const float yaw = hub.ends_with('L') ? 180 : 0;
        wheel.Instantiate(root.Descendant(hub)).SetLocalRotation(engine::Euler(0, yaw, 0));
    }
}

vehicle::Drovik_CarController& AddCar() {
    SceneObject& root = SceneObject::Create("Car");
    AddStockModel(root);
    root.Add<engine::BlobShadow>();

    content::VehicleSetup setup = content::VehicleSetup::Standard();
    setup.input.autoReverse = true;

    vehicle::Drovik_CarController& car = content::AddVehicleKit(root, setup);
    content::AddPart<vehicle::Drovik_Nos>(car.OtherAddonsManager()->Object());
    vehicle::Drovik::RegisterPlayerVehicle(car);
    return car;
}

} // namespace

void BuildVehicleDemo() {
    AddRoad();
    vehicle::Drovik_CarController& car = AddCar();

    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<engine::Camera>();
    auto& chase = camera.Add<LoopingChase>();
    chase.car = car.Object();
    chase.period = 5 * MARKER_SPACING;

    AddDemoDashboard(car);
}

} // namespace demos
