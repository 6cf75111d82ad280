/*
 * Opens the tabs of the prototypes demo and measures how the bodies in them move. A test goes to
 * its tab with Open, holds keys or presses buttons, and looks objects up by name to read their
 * positions and angles. WayOf takes the position before and after an action, so those checks hold
 * wherever the object happened to start.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "highway/road/Vexar_CurvedRoad.h"
#include "retired/prototypes/NPCSpawner.h"
#include "tests/scenarios/Scenario.h"

namespace scenarios {
namespace {

using engine::SceneObject;
using engine::Vec3;

class Prototypes : public Scenario {
protected:
    void Open(const std::string& scene) {
        LaunchDemo("prototypes");
        Press(scene + "Tab");
        game->Step(0.1);
    }

    void Hold(const std::string& key, double seconds) {
        game->Key(key, true);
        game->Step(seconds);
        game->Key(key, false);
    }

    // The name must exist in the open scene, for the result is dereferenced straight away.
    static SceneObject& Named(const char* name) { return *SceneObject::FindInScene(name); }

    /// How far the object moves while `action` runs.
    static Vec3 WayOf(const char* name, const std::function<void()>& action) {
        // A copy, taken before the action. The result is the net displacement, so a movement there
        // and back would cancel out.
        const Vec3 start = Named(name).Position();
        action();
        return Named(name).Position() - start;
    }
};

TEST_F(Prototypes, TheRunnerTiresLocksAndChangesLanes) {
    Open("Runner");
    EXPECT_EQ(game->Text("speedText"), "25");

    // After two seconds it is locked at the speed that it has reached, short of its top speed.
    game->Key("Space", true);
    game->Step(4);
    EXPECT_EQ(game->Text("speedText"), "108");
    EXPECT_FALSE(engine::FindComponents<retired::NPCCar>().empty());

    game->Key("Space", false);
    game->Step(2);
    EXPECT_EQ(game->Text("speedText"), "25");
    // The lanes lie across z: holding D takes the runner from 3.1 to -3.1.
    EXPECT_NEAR(Named("Runner").Position().z, 3.1, 0.05);

    Hold("D", 4);
    EXPECT_NEAR(Named("Runner").Position().z, -3.1, 0.05);
    EXPECT_NEAR(Named("Runner").EulerAngles().y, 90, 0.1);
}

TEST_F(Prototypes, OncomingCarsPassAndFallOffTheRoad) {
    Open("Runner");
    WaitUntil("a car", [] { return engine::FindComponent<retired::NPCCar>() != nullptr; });

    // The handle turns false once the car is gone, which is what the last wait looks for.
    const engine::Handle<retired::NPCCar> car = engine::FindComponent<retired::NPCCar>();
    // Either side of the road will do, and rounding forgives up to half a unit.
    EXPECT_EQ(std::abs(std::round(car->Object().Position().z)), 4);
    WaitUntil(
        "its end", [&] { return !car; }, 90);
}

TEST_F(Prototypes, FollowersKeepToTheirLines) {
    Open("Testers");
    const auto wait = [this] { game->Step(2); };

    EXPECT_NEAR(glm::length(WayOf("SplineFollower", wait)), 4, 0.1);
    // Without the key it covers 4 units in two seconds; Space doubles that to 8.
    EXPECT_NEAR(glm::length(WayOf("SplineFollower", [this] { Hold("Space", 2); })), 8, 0.2);
    EXPECT_NEAR(WayOf("RailCart", wait).z, 8, 0.3);
    EXPECT_NEAR(Named("Car").EulerAngles().y, 90, 2) << "faces the lane on its right";

    Press("StartMoving");
    EXPECT_GT(WayOf("SplinePathFollowerForCar", wait).z, 1);
    Press("StopMoving");
    EXPECT_NEAR(WayOf("SplinePathFollowerForCar", wait).z, 0, 0.2);

    game->Step(20);
    // At 2 units a second a moving follower would cross this window in a hundredth of a second, so
    // the check is for one at rest.
    EXPECT_NEAR(Named("SplineFollower").Position().z, 75, 0.01);
}

TEST_F(Prototypes, TestersMoveTheirBodies) {
    Open("Testers");
    const auto wayAfter = [this](const char* button) {
        Press(button);
        return WayOf("CarPhysicsTester", [this] { game->Step(1); });
    };

    EXPECT_NEAR(wayAfter("Bck").z, -5, 0.2);
    EXPECT_NEAR(wayAfter("L_SHIFT").x, -5, 0.2);
    EXPECT_LT(glm::length(wayAfter("Stp")), 0.2);
    EXPECT_GT(wayAfter("FollowPath").z, 4);
    EXPECT_GT(WayOf("Engine", [this] { Hold("W", 2); }).z, 5);

    Press("ApplyTorque");
    game->Step(0.5);
    EXPECT_GT(engine::Angle(Named("Engine").Rotation(), {}), 5);
}

TEST_F(Prototypes, ABentRoadIsPutBack) {
    Open("Testers");
    const auto& bone = engine::FindComponent<highway::Vexar_CurvedRoad>()->bones.at(40);
    // Copied, because `bone` shows the live position. The exact comparison at the end demands that
    // this very position comes back.
    const Vec3 straight = bone->Position();

    Press("RandomizeRoad");
    EXPECT_GT(glm::distance(bone->Position(), straight), 1);
    Press("ResetRoad");
    EXPECT_EQ(bone->Position(), straight);
}

TEST_F(Prototypes, TheZombieFallsInOnePieceWhenThePlayerHitsIt) {
    Open("Ragdoll");
    game->Step(2);
    EXPECT_GT(Named("Head").Position().y, 1.6);

    Press("Drive");
    game->Step(5);
    EXPECT_LT(Named("Head").Position().y, 0.6);
    // Neighbouring parts must stay close after the fall, or the joints have come apart.
    EXPECT_LT(glm::distance(Named("Head").Position(), Named("Spine").Position()), 0.55);
    EXPECT_LT(glm::distance(Named("LeftShin").Position(), Named("LeftThigh").Position()), 0.55);
}

TEST_F(Prototypes, TheViewFollowsTheCarAndWidensWithItsSpeed) {
    Open("Camera");
    game->Step(2);
    const engine::Camera& camera = *engine::Camera::Main();
    EXPECT_NEAR(camera.fieldOfView, 60, 0.1);

    // Hold releases the key without stepping again, so the speed and the view are read as they
    // were at the end of the run.
    Hold("Space", 16);
    EXPECT_GT(playtest::Car()->speed, 180);
    EXPECT_NEAR(camera.fieldOfView, 65, 0.1);
    EXPECT_LT(glm::distance(camera.Object().Position(), playtest::Car()->position), 15);
}

} // namespace
} // namespace scenarios
