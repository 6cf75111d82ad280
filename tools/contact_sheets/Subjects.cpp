/*
 * Builds the scenes to be pictured: a model alone, a car in the garage, or a car among traffic on
 * a road. Each public function puts its objects under the stage, aims the camera at them and
 * applies an environment. The helpers find parts, wheel mounts and road points by node name, so
 * the model files must keep those names. Tuned cars draw on the engine's random numbers, so their
 * look depends on the state of that generator.
 */
#include "tools/contact_sheets/Subjects.h"

#include <fmt/format.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace contact_sheets {
namespace {

using engine::Bounds;
using engine::Camera;
using engine::MeshRenderer;
using engine::Model;
using engine::SceneObject;
using engine::Vec3;

constexpr std::array PART_SLOTS = {"spoiler",     "hood",    "roof_scoop", "front_bumper",
                                   "rear_bumper", "exhaust", "decals",     "neon"};
constexpr std::array WHEEL_MOUNTS = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
constexpr std::array TUNED_WHEELS = {"sport", "rally", "dish", "mesh", "turbine", "blade"};

constexpr float STUDIO_FIELD_OF_VIEW = 26;
constexpr float CAR_DISTANCE = 9.5F;
constexpr float CAR_AIM_HEIGHT = 0.6F;
constexpr float STUDIO_SHADOW_METRES = 20;

constexpr int ROAD_PIECES = 3;
constexpr float LANE_OFFSET = 1.6F;
constexpr Vec3 CHASE_OFFSET{0, 4.5F, -12};
constexpr float CHASE_PITCH = 14;

// Distances run along the centre line from the player's car. The player drives at -LANE_OFFSET, so
// the taxi shares that lane and the others are across the road.
constexpr struct {
    const char* model;
    float metresAhead;
    float sideways;
} TRAFFIC[] = {{"traffic/suv", 9, LANE_OFFSET},
               {"traffic/taxi", 27, -LANE_OFFSET},
               {"traffic/van", 48, LANE_OFFSET}};

Bounds BoundsOf(SceneObject& object) {
    const auto renderers = object.GetAllInChildren<MeshRenderer>();
    // Growing from the first renderer's box keeps the default box out of the result. With no
    // renderers, the default is what comes back.
    Bounds bounds = renderers.empty() ? Bounds{} : renderers.front()->WorldBounds();
    for (const MeshRenderer* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }

    return bounds;
}

void Orbit(Camera& camera, Vec3 target, float distance, Viewpoint viewpoint) {
    const engine::Quat rotation = engine::Euler(viewpoint.pitch, viewpoint.yaw, 0);
    // The camera backs away from the target along its own line of sight, so the target stays in
    // the centre at any yaw and pitch.
    camera.Object().SetPose(target - rotation * engine::FORWARD * distance, rotation);
    camera.fieldOfView = STUDIO_FIELD_OF_VIEW;
}

SceneObject& AddVehicle(SceneObject& stage, const std::string& model) {
    SceneObject& vehicle = Model::Load(model).Instantiate(stage);
    // World bounds change when an object turns, so the shadow is sized here, before the callers
    // turn the vehicle. Only the body counts.
    const Vec3 size = BoundsOf(vehicle.Descendant("Body")).Size();
    vehicle.Add<engine::BlobShadow>().size = {size.x, size.z};
    return vehicle;
}

SceneObject& AddPlayerCar(SceneObject& stage, const std::string& id, bool tuned) {
    SceneObject& car = AddVehicle(stage, "cars/" + id);
    for (const char* name : PART_SLOTS) {
        // The stock part comes first.
        const SceneObject& slot = car.Descendant(name);
        // The upper end is exclusive: of four variants a tuned car shows 1, 2 or 3. A slot with a
        // single variant keeps it, tuned or not.
        const int shown =
            tuned && slot.ChildCount() > 1 ? engine::Random().Range(1, slot.ChildCount()) : 0;
        for (SceneObject* variant : slot.Children()) {
            variant->SetActive(variant->SiblingIndex() == shown);
        }
    }

    const std::string design =
        tuned ? TUNED_WHEELS[engine::Random().Range(0, int{TUNED_WHEELS.size()})] : "stock_" + id;
    for (const char* name : WHEEL_MOUNTS) {
        SceneObject& mount = car.Descendant(name);
        SceneObject& wheel = Model::Load("cars/wheels").Node("wheels_" + design).Instantiate(mount);
        // One wheel model serves both sides, so those mounted at negative x are turned to face the
        // other way.
        wheel.SetLocalRotation(engine::Euler(0, mount.LocalPosition().x < 0 ? 180 : 0, 0));
    }

    return car;
}

/// Lays the pieces end to end and returns the centre line.
std::vector<Vec3> AddRoad(SceneObject& stage, const Model& location) {
    std::vector<Vec3> line;
    Vec3 start;
    for (int index = 0; index < ROAD_PIECES; ++index) {
        SceneObject& piece = location.Node(fmt::format("Piece{}", index)).Instantiate(stage);
        piece.SetPosition(start);
        // Read after the piece is placed, as this world position is where the next piece begins.
        // Pieces are moved but not turned.
        start = piece.Descendant("EndPoint").Position();

        for (const SceneObject* point : piece.Descendant("Spline").Children()) {
            line.push_back(point->Position());
        }
    }

    return line;
}

// Takes the length of each stretch off the distance until the rest fits into one. With stretches
// of 10 m, 27 m becomes 17, then 7, and the vehicle stands 7 m into the third. A stretch of no
// length, as where two pieces share a point, is passed over.
void PutOnRoad(SceneObject& vehicle, const std::vector<Vec3>& line, float metres, float sideways) {
    for (std::size_t next = 1; next < line.size(); ++next) {
        const Vec3 stretch = line[next] - line[next - 1];
        if (metres < glm::length(stretch)) {
            const engine::Quat heading = engine::LookRotation(stretch);
            vehicle.SetPose(line[next - 1] + heading * Vec3{sideways, 0, metres}, heading);
            return;
        }

        metres -= glm::length(stretch);
    }

    // Also reached when the distance equals the whole length, since the comparison above is
    // strict.
    throw std::out_of_range("The road is not that long");
}

} // namespace

void ShowModel(SceneObject& stage, Camera& camera, const std::string& model,
               const std::string& node, Viewpoint viewpoint) {
    const Model& file = Model::Load(model);
    const Bounds bounds =
        BoundsOf((node.empty() ? file.Root() : file.Node(node)).Instantiate(stage));

    // Half of 26 degrees has a tangent of about 0.231, so extents of length 1 are viewed from 1 /
    // 0.231, or about 4.33, away. Using the diagonal makes the distance the same for every
    // viewpoint.
    const float halfView = std::tan(STUDIO_FIELD_OF_VIEW * engine::DEG_TO_RAD / 2);
    const float distance = glm::length(bounds.Extents()) / halfView;
    Orbit(camera, bounds.Center(), distance, viewpoint);
    // The far plane is only ever raised, so a large model is not cut off behind its centre.
    camera.farPlane = std::max(camera.farPlane, 2 * distance);
    camera.shadowDistance = 2 * distance;
    engine::Environment::Current().Apply({});
}

void ShowCar(SceneObject& stage, Camera& camera, const std::string& car, bool tuned,
             Viewpoint viewpoint) {
    Model::Load("stages/garage").Instantiate(stage);
    // The car turns by the opposite yaw while the camera takes only the pitch, so the garage
    // behind it looks the same from each side.
    AddPlayerCar(stage, car, tuned).SetRotation(engine::Euler(0, -viewpoint.yaw, 0));

    Orbit(camera, engine::UP * CAR_AIM_HEIGHT, CAR_DISTANCE, {0, viewpoint.pitch});
    camera.shadowDistance = STUDIO_SHADOW_METRES;
    engine::Environment::Current().Apply(engine::Sky::Load("garage"));
}

void ShowLocation(SceneObject& stage, Camera& camera, const std::string& location,
                  const std::string& car, float metres) {
    const Model& model = Model::Load("locations/" + location);
    const std::vector<Vec3> line = AddRoad(stage, model);

    SceneObject& backdrop = stage.AddChild("backdrop");
    backdrop.Add<engine::Backdrop>();
    model.Node("Backdrop").Instantiate(backdrop);

    SceneObject& player = AddPlayerCar(stage, car, false);
    PutOnRoad(player, line, metres, -LANE_OFFSET);
    for (const auto& other : TRAFFIC) {
        SceneObject& vehicle = AddVehicle(stage, other.model);
        vehicle.Descendant("Flash").SetActive(false);
        // The road must reach beyond the farthest vehicle: with the player at 100 m the van stands
        // at 148 m, and a shorter line makes PutOnRoad throw.
        PutOnRoad(vehicle, line, metres + other.metresAhead, other.sideways);
    }

    // The offset is in the player's own space, so this must follow PutOnRoad. The camera then sits
    // 12 behind and 4.5 above the car, whichever way the road heads.
    camera.Object().SetPose(player.TransformPoint(CHASE_OFFSET),
                            player.Rotation() * engine::Euler(CHASE_PITCH, 0, 0));
    engine::Environment::Current().Apply(engine::Sky::Load(location));
}

} // namespace contact_sheets
