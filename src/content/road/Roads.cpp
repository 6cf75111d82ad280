/*
 * Registers the road pieces as templates and builds what a driving scene needs around them: the
 * backdrop, the managers, the lanes and the spawn point. A piece is built from a node of its
 * location's model, and gets a spline, converted path data, ground colliders and two rail walls.
 * MakeBendable is a separate step for a finished piece, since it works on the road component, the
 * bones and the colliders that are already there.
 */
#include "content/road/Roads.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSkin.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/road/PathConvertor.h"
#include "highway/road/Vexar_PathDirection.h"
#include "highway/road/Vexar_PathManager.h"
#include "highway/traffic/Vexar_TrafficManager.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Each name is part of a template key and also the path of a model, which must have the nodes
// Piece0 to Piece2 and Backdrop.
constexpr const char* LOCATIONS[] = {"forest", "coast",  "farmland", "desert", "snow",
                                     "city",   "canyon", "blossom",  "neon"};
constexpr int PIECES_PER_LOCATION = 3;

constexpr float LANE_OFFSET = 1.6F;
constexpr float RAIL_HEIGHT = 3;

/// In the right lane, before the road bends, and far enough along for the camera to see road.
constexpr Vec3 SPAWN_POSITION{LANE_OFFSET, 0.1F, 10};

const engine::Model& ModelOf(std::string_view location) {
    return engine::Model::Load(fmt::format("locations/{}", location));
}

template <class Part>
Part& AddManager(SceneObject& holder) {
    return holder.AddChild(engine::TypeName(typeid(Part))).Add<Part>();
}

void AddGroundCollider(SceneObject& strip, std::string material) {
    auto& collider = strip.Add<engine::MeshCollider>();
    // The collider shares the mesh that is drawn, so the ground that is felt has the shape of the
    // ground that is seen. The strip must have a renderer.
    collider.mesh = strip.Require<engine::MeshRenderer>().mesh;
    collider.material = std::move(material);
}

/// A wall that faces the road, `offset` to the right of the centre line.
void AddRailCollider(SceneObject& piece, const std::vector<Vec3>& centerLine, float offset) {
    engine::MeshData wall;
    // Every point adds a low and a high corner, so the even indices are at the bottom and the odd
    // ones at the top.
    for (const Vec3& point : centerLine) {
        wall.positions.push_back(point + Vec3{offset, -RAIL_HEIGHT, 0});
        wall.positions.push_back(point + Vec3{offset, RAIL_HEIGHT, 0});
    }
    // Two triangles join each pair of neighbouring points: three points give six corners and two
    // quads. With fewer than two points the loop does not run.
    for (std::uint32_t low = 0; low + 2 < wall.positions.size(); low += 2) {
        wall.indices.insert(wall.indices.end(), {low, low + 1, low + 2, low + 1, low + 3, low + 2});
    }
    if (offset > 0) {
        // Reversing the whole list also reverses the corners within each triangle, which turns the
        // right wall round to face the road.
        std::ranges::reverse(wall.indices);
    }

    auto& collider = piece.AddChild("Rail").Add<engine::MeshCollider>();
    collider.mesh = std::make_shared<engine::Mesh>(std::move(wall));
    collider.material = "Rail";
    collider.Object().SetLayer(engine::Layer::Named(RAIL_LAYER));
}

void BuildRoadPiece(SceneObject& piece, const engine::ModelNode& model) {
    std::vector<Vec3> centerLine;
    for (const engine::ModelNode& node : model.children) {
        // The children of the "Spline" node only mark points, so their positions are read and the
        // node itself is not put into the scene.
        if (node.name == "Spline") {
            std::ranges::transform(node.children, std::back_inserter(centerLine),
                                   &engine::ModelNode::position);
        } else {
            node.Instantiate(piece);
        }
    }
    // The spline and the walls join the points in list order, so they are sorted along the road
    // instead of relying on the order in the model.
    std::ranges::sort(centerLine, {}, [](Vec3 point) { return point.z; });

    auto& road = piece.Add<highway::Vexar_CurvedRoad>();
    // The end point is one of the nodes instantiated above, so it cannot be looked up any earlier.
    road.endPoint = piece.Descendant("EndPoint");
    road.splineContainer = piece.Add<engine::SplineContainer>();
    road.splineContainer->spline = engine::Spline(centerLine);

    auto& convertor = piece.Add<highway::PathConvertor>();
    convertor.splineContainer = road.splineContainer;
    convertor.road = road;
    convertor.endPoint = road.endPoint;
    // Convert comes after the three fields are set, as they are its input.
    convertor.Convert();

    AddGroundCollider(piece.Descendant("RoadCollider"), "Asphalt");
    AddGroundCollider(piece.Descendant("GroundCollider"), "Dirt");
    // The walls stand a full roadWidth to either side of the centre line, so they are twice that
    // value apart.
    AddRailCollider(piece, centerLine, -road.roadWidth);
    AddRailCollider(piece, centerLine, road.roadWidth);
}

} // namespace

void RegisterRoadTemplates() {
    engine::Physics::DefineMaterial("Rail", {.friction = 0});

    for (const char* location : LOCATIONS) {
        for (int index = 0; index < PIECES_PER_LOCATION; ++index) {
            engine::RegisterTemplate(
                fmt::format("Roads/{}/{}", location, index), [=](SceneObject& piece) {
                    // The lambda keeps copies of the index and of a pointer to a string literal,
                    // so it can run long after this loop. The model is asked for only when it
                    // does.
                    BuildRoadPiece(piece, ModelOf(location).Node(fmt::format("Piece{}", index)));
                });
        }
    }
}

void MakeBendable(SceneObject& piece) {
    auto& road = piece.Require<highway::Vexar_CurvedRoad>();
    for (SceneObject* part : piece.Subtree()) {
        auto* collider = part->Get<engine::MeshCollider>();
        if (collider != nullptr && part->Get<engine::MeshRenderer>() == nullptr) {
            // A rail's wall is never seen, but a skin takes its mesh from a renderer.
            part->Add<engine::MeshRenderer>().mesh =
                std::make_shared<engine::Mesh>(collider->mesh->Data());
        }

        // Everything drawn gets a skin on the road's bones. Parts that also have a collider are
        // listed with the road, which pairs the collider with the skin that bends it.
        if (part->Get<engine::MeshRenderer>() != nullptr) {
            auto& skin = part->Add<engine::MeshSkin>();
            skin.Bind(road.bones);
            if (collider != nullptr) {
                road.skinnedColliders.push_back({skin, collider, nullptr});
            }
        }
    }
}

std::string_view LocationOfRoad(std::string_view key) {
    // For "Roads/coast/1" the start is 6 and the last slash is at 11, which gives five characters,
    // "coast". A key without a slash comes back whole. The result is a view into the key and must
    // not outlive it.
    const std::size_t start = key.find('/') + 1;
    return key.substr(start, key.rfind('/') - start);
}

SceneObject& AddBackdrop(std::string_view location) {
    engine::Environment::Current().Apply(engine::Sky::Load(location));

    SceneObject& backdrop = SceneObject::Create("Backdrop");
    backdrop.Add<engine::Backdrop>();
    ModelOf(location).Node("Backdrop").Instantiate(backdrop);
    return backdrop;
}

SceneObject& AddHighway() {
    SceneObject& holder = SceneObject::Create("Highway");
    AddManager<highway::Vexar_CurvedRoadManager>(holder);
    AddManager<highway::Vexar_PathManager>(holder);
    AddManager<highway::Vexar_PathDirection>(holder);
    // The order of the offsets sets the lane numbers: -1.6 is lane 0 and 1.6 is lane 1, where
    // SPAWN_POSITION lies.
    AddManager<highway::Vexar_LaneManager>(holder).ResetLanes({-LANE_OFFSET, LANE_OFFSET});
    AddManager<highway::Vexar_TrafficManager>(holder);

    auto& gameplay = AddManager<highway::Vexar_GamePlayManager>(holder);
    // This call has to come first, because it makes the spawnLocation that is moved next.
    gameplay.CreateSpawnLocation();
    gameplay.spawnLocation->SetPosition(SPAWN_POSITION);
    return holder;
}

} // namespace content
