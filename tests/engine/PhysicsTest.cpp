/*
 * Runs the physics through whole scenes and compares where bodies end up, which events they raise
 * and what queries find with values worked out by hand. The fixture gives each test a fresh
 * Runtime; the helpers then create boxes, bodies and a mesh road in it, and the test advances time
 * and reads the result. Bodies made in a loop are destroyed at the end of a round where the next
 * round would use the same place.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 CAR_SIZE{1.8F, 1.2F, 4};

// The position is the box's centre, so a box of height 1 at y = -0.5 has its top at y = 0. Without
// a Rigidbody it stays where it is put.
BoxCollider& AddBox(Vec3 position, Vec3 size = {1, 1, 1}) {
    auto& box = SceneObject::Create("Box").Add<BoxCollider>();
    box.size = size;
    box.Object().SetPosition(position);
    return box;
}

Rigidbody& AddBody(Vec3 position, Vec3 size = {1, 1, 1}) {
    return AddBox(position, size).Object().Add<Rigidbody>();
}

/// A road of many short quads along z, from -10 to 190.
MeshCollider& AddMeshRoad() {
    MeshData data;
    for (std::uint32_t row = 0; row <= 100; ++row) {
        const float z = 2 * static_cast<float>(row) - 10;
        data.positions.insert(data.positions.end(), {{-10, 0, z}, {10, 0, z}});
        // Each row adds two vertices, so `far` is this row's left one and `far - 2` the left one
        // of the row before; the first row has none before it. Row 1 gives the triangles 0, 2, 3
        // and 0, 3, 1, wound so that they face up.
        if (const std::uint32_t far = 2 * row; row > 0) {
            data.indices.insert(data.indices.end(),
                                {far - 2, far, far + 1, far - 2, far + 1, far - 1});
        }
    }

    auto& road = SceneObject::Create("Road").Add<MeshCollider>();
    road.mesh = std::make_shared<Mesh>(std::move(data));
    return road;
}

class PhysicsTest : public testing::Test {
protected:
    // One frame lasts 1/50 s, as long as one physics step, so the number of steps is exact.
    void Step(int steps = 1) { runtime.RunFor(steps / 50.0, 50); }

    Runtime runtime;
};

TEST_F(PhysicsTest, AStackComesToRestOnBoxesAndOnMeshes) {
    AddMeshRoad();
    AddBox({50, -0.5F, 0}, {20, 1, 20});

    // The first round stands on the mesh road, the second on the large box at x = 50. The boxes
    // start with gaps of 0.1 and settle with their centres at 0.5, 1.5 and 2.5.
    for (const float x : {0.0F, 50.0F}) {
        AddBody({x, 0.6F, 0});
        AddBody({x + 0.1F, 1.7F, 0});
        const Rigidbody& top = AddBody({x, 2.8F, 0.1F});

        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition({x + 3, 2, 0.3F});
        ball.Add<Rigidbody>();
        // The collider sits on a child while the Rigidbody is on the parent, so the ball comes to
        // rest only if the child's shape counts as the body's.
        ball.AddChild("Skin").Add<SphereCollider>();
        runtime.RunFor(10);

        EXPECT_LT(glm::distance(top.Object().Position(), {x, 2.5F, 0.1F}), 0.05F) << x;
        EXPECT_LT(glm::length(top.Velocity()), 0.01F);
        EXPECT_NEAR(ball.Position().y, 0.5F, 0.01F);
    }
}

TEST_F(PhysicsTest, ABoxSlidesOverTheSeamsOfAMeshAsFarAsItsFrictionLets) {
    Physics::DefineMaterial("Ice", {.friction = 0.2F});
    AddMeshRoad().material = "Ice";
    Rigidbody& body = AddBody({0, 0.6F, 0}, CAR_SIZE);
    body.SetVelocity({0, 0, 30});

    runtime.RunFor(10);

    // The distance is v² / (2 * friction * g) = 900 / 7.848, about 115 m, reached after some 7.6 s
    // and well before the road ends at 190. The 0.4 is the friction of the pair, not the 0.2 of
    // the ice alone.
    EXPECT_NEAR(body.Object().Position().z, 30 * 30 / (2 * 0.4F * 9.81F), 3);
    EXPECT_GT(body.Object().Up().y, 0.999F);
}

TEST_F(PhysicsTest, ForceModesAndConstraints) {
    Physics::SetGravity({});
    // Expected speeds for a push of 10 on a mass of 4 with a step of 0.02 s: Force 10 * 0.02 / 4 =
    // 0.05, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 4 = 2.5, VelocityChange 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05F},
                                                 {ForceMode::Acceleration, 0.2F},
                                                 {ForceMode::Impulse, 2.5F},
                                                 {ForceMode::VelocityChange, 10}};

    for (const auto& [mode, speed] : cases) {
        Rigidbody& body = AddBody({});
        body.SetMass(4);
        body.SetConstraints({.freezePositionY = true, .freezeRotationZ = true});
        body.AddForce({10, 10, 0}, mode);
        body.AddTorque({0, 1, 1}, mode);
        // The second step shows that a force acts for one step and is then used up; otherwise
        // Force would reach 0.1.
        Step(2);

        EXPECT_NEAR(body.Velocity().x, speed, 1e-4F);
        EXPECT_EQ(body.Velocity().y, 0);
        EXPECT_GT(body.AngularVelocity().y, 0);
        EXPECT_NEAR(body.AngularVelocity().z, 0, 1e-4F);
        body.Object().DestroyNow();
    }
}

TEST_F(PhysicsTest, ABodyGlidesEvenlyThroughTurnsAndShiftsOfTheWorld) {
    Physics::SetGravity({});
    SceneObject& world = SceneObject::Create("World");
    Rigidbody& body = AddBody({0, 0, 3000});
    SceneObject& object = body.Object();
    object.SetParent(&world);
    body.SetVelocity({0, 0, 60});
    runtime.RunFor(0.1);

    for (int frame = 1; frame <= 60; ++frame) {
        object.Rotate({0, 0.5F, 0});
        // Every seventh frame the parent moves back by 333.3 and listeners hear of the same
        // offset. The body must keep its speed and its smooth motion through the jump.
        if (frame % 7 == 0) {
            const Vec3 offset{0, 0, -333.3F};
            world.SetPosition(world.Position() + offset);
            runtime.OriginShifted.Invoke(offset);
        }

        // Read after the shift, so that only the frame's own motion is measured.
        const float before = object.Position().z;
        // Frames of 1/60 s do not line up with steps of 1/50 s, so an even 60 / 60 = 1 m per frame
        // needs positions blended between steps.
        runtime.RunFrame(1 / 60.0);
        ASSERT_NEAR(object.Position().z - before, 1, 0.01F) << frame;
    }
    EXPECT_NEAR(object.EulerAngles().y, 30, 0.01F);

    // A new position must take effect at once, without a blend from the old one.
    body.SetVelocity({});
    object.SetPosition({5, 5, 5});
    runtime.RunFor(0.1);
    EXPECT_LT(glm::distance(object.Position(), {5, 5, 5}), 0.001F) << "a teleport is exact";
}

TEST_F(PhysicsTest, AFastHeadOnHitIsNeverMissed) {
    Physics::SetGravity({});

    for (int run = 0; run < 120; ++run) {
        // The two speeds and three overlaps make six pairings, each met at 20 starting distances.
        // The 0.037 m per run shifts the moment of impact within a step; at 600 km/h the cars
        // close by about 3.3 m per step, almost a car's length.
        const float closingSpeed = (run % 2 == 0 ? 300 : 600) / MPS_TO_KMH;
        const float overlap = std::array{1.8F, 0.6F, 0.1F}[run % 3];
        Rigidbody& car = AddBody({0, 0, 2000}, CAR_SIZE);
        Rigidbody& oncoming =
            AddBody({CAR_SIZE.x - overlap, 0, 2010 + 0.037F * static_cast<float>(run)}, CAR_SIZE);
        car.SetVelocity(FORWARD * closingSpeed * 0.7F);
        oncoming.SetVelocity(FORWARD * closingSpeed * -0.3F);

        std::optional<Collision> hit;
        car.OnCollisionEnter.Subscribe(&car, [&](const Collision& collision) {
            if (!hit) {
                hit.emplace(collision);
            }
        });
        // In 0.3 s even the slower pair closes 25 m, more than the widest starting gap of about
        // 10.4 m.
        Step(15);

        ASSERT_TRUE(hit) << run;
        EXPECT_EQ(hit->collider.AttachedRigidbody(), &oncoming);
        // Relative velocity is the other body's minus the car's own: -0.3 - 0.7 = -1 times the
        // closing speed.
        EXPECT_NEAR(hit->relativeVelocity.z, -closingSpeed, 0.01F);
        EXPECT_LT(hit->contacts.at(0).normal.z, -0.99F) << run;
        // Two bodies of mass 1 that lose their whole closing speed v exchange an impulse of v / 2,
        // hence the upper bound near 0.5. An off-centre hit turns the cars and takes less.
        EXPECT_THAT(-hit->impulse.z / closingSpeed,
                    testing::AllOf(testing::Gt(0.3F), testing::Lt(0.51F)))
            << run;
        car.Object().DestroyNow();
        oncoming.Object().DestroyNow();
    }
}

TEST_F(PhysicsTest, TriggersAndContactsTellOfEnterStayAndExit) {
    BoxCollider& gate = AddBox({0, 3, 0});
    gate.isTrigger = true;
    BoxCollider& floor = AddBox({0, -0.5F, 0});
    Rigidbody& body = AddBody({0, 5, 0});

    std::vector<std::string> heard;
    const auto note = [&](auto& event, std::string what) {
        event.Subscribe(&runtime, [&heard, what] {
            // Runs of the same "stay" shrink to one entry, since their number depends on the time
            // spent touching. A repeated enter or exit is kept and would fail the test.
            if (heard.empty() || heard.back() != what || !what.ends_with("stay")) {
                heard.push_back(what);
            }
        });
    };
    note(gate.OnTriggerEnter, "in");
    note(body.OnTriggerStay, "stay");
    note(gate.OnTriggerExit, "out");
    note(floor.OnCollisionEnter, "hit");
    note(body.OnCollisionStay, "hit stay");
    note(body.OnCollisionExit, "left");

    runtime.RunFor(3);
    floor.SetEnabled(false);
    Step();

    EXPECT_THAT(heard, ElementsAre("in", "stay", "out", "hit", "hit stay", "left"));
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItHasHit) {
    BoxCollider& floor = AddBox({0, -0.5F, 0});
    Rigidbody& body = AddBody({0, 1, 0});
    body.OnCollisionEnter.Subscribe(
        &body, [](const Collision& collision) { collision.collider.Object().DestroyNow(); });
    // The body's listener destroys the floor while the collision is being reported, so the floor's
    // own listener must not be called after it.
    floor.OnCollisionEnter.Subscribe(&runtime, [] { FAIL() << "it is gone"; });

    runtime.RunFor(2);

    EXPECT_LT(body.Object().Position().y, -5);
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherAndKinematicBodiesAreLeftAlone) {
    const Layer ghosts = Layer::Named("Ghosts");
    // The empty layer is the one that objects start on, so the ghost falls through the platform
    // that holds the solid body up.
    Physics::IgnoreLayerCollision({}, ghosts);
    Rigidbody& platform = AddBody({0, -0.5F, 0}, {10, 1, 10});
    platform.SetKinematic(true);
    const Rigidbody& solid = AddBody({2, 1, 0});
    const Rigidbody& ghost = AddBody({0, 1, 0});
    ghost.Object().SetLayer(ghosts);

    runtime.RunFor(2);

    EXPECT_EQ(platform.Object().Position().y, -0.5F);
    EXPECT_NEAR(solid.Object().Position().y, 0.5F, 0.01F);
    EXPECT_LT(ghost.Object().Position().y, -5);
}

TEST_F(PhysicsTest, QueriesFindCollidersWhereTheyStandNow) {
    MeshCollider& road = AddMeshRoad();
    BoxCollider& box = AddBox({0, 2, 0});
    box.Object().SetLayer(Layer::Named("Traffic"));
    box.Object().SetLocalScale({2, 2, 2});
    AddBox({0, 8, 0}).isTrigger = true;
    auto& ball = SceneObject::Create("Ball").Add<SphereCollider>();
    ball.center = {0, 5, 0};
    const LayerMask traffic = LayerMask::Of({"Traffic"});

    const auto hitsFrom = [](float height, Triggers triggers) {
        // The expected heights in decimetres are the tops of the trigger at 8.5, the ball at 5.5,
        // the doubled box at 3 and the road at 0, nearest first. The direction has length 3 on
        // purpose: it must not scale the hit points.
        std::vector<int> decimetres;
        for (const RaycastHit& hit :
             Physics::RaycastAll(UP * height, -UP * 3.0F, INFINITY, LayerMask::All(), triggers)) {
            EXPECT_NEAR(hit.normal.y, 1, 1e-4F);
            decimetres.push_back(RoundToInt(hit.point.y * 10));
        }
        return decimetres;
    };
    EXPECT_THAT(hitsFrom(10, Triggers::Include), ElementsAre(85, 55, 30, 0));
    EXPECT_THAT(hitsFrom(10, Triggers::Ignore), ElementsAre(55, 30, 0));
    EXPECT_THAT(hitsFrom(2, Triggers::Ignore), ElementsAre(0)) << "starts inside the box";
    EXPECT_EQ(Physics::Raycast(UP * 10.0F, -UP, 20, traffic)->collider, &box);
    // The ray ends at y = 6, short of the ball; it does pass the trigger, which a plain Raycast
    // leaves out.
    EXPECT_FALSE(Physics::Raycast(UP * 10.0F, -UP, 4));

    const auto cast = Physics::BoxCast({-4, 2, 1.3F}, Vec3{0.5F}, RIGHT, {}, 4, traffic);
    ASSERT_TRUE(cast);
    // The cast box's front face starts at x = -3.5 and meets the target's side at x = -1. At z =
    // 1.3 its edge reaches in to 0.8, inside the target's 1; at 1.6 it stops at 1.1 and misses.
    EXPECT_NEAR(cast->distance, 2.5F, 0.01F);
    EXPECT_FALSE(Physics::BoxCast({-4, 2, 1.6F}, Vec3{0.5F}, RIGHT, {}, 4, traffic));

    EXPECT_THAT(Physics::OverlapSphere({0, 0.5F, 0}, 0.6F), ElementsAre(&road, &box));
    // The nearest edge is sqrt(0.5² + 0.5²), about 0.71, away, though the sphere's bounding box
    // overlaps the box.
    EXPECT_THAT(Physics::OverlapSphere({1.5F, 3.5F, 0}, 0.6F), IsEmpty()) << "off the corner";
    EXPECT_THAT(Physics::OverlapBox({0, 4, 0}, Vec3{0.7F}, {}), ElementsAre(&ball));

    // No frame runs between the move and the query, so the query itself has to take up the new
    // position.
    box.Object().SetPosition({100, 2, 0});
    EXPECT_THAT(Physics::OverlapSphere({}, 50, traffic), IsEmpty());
}

} // namespace
} // namespace engine
