/*
 * Checks the road's chain of pieces, the search for the closest point on a line, the measuring of
 * angles, and the stored profile with its played time and options. The road tests share a fixture
 * that makes straight pieces and lines of scene points by hand, so the expected coordinates can be
 * worked out on paper. The profile tests need no road and create a runtime of their own.
 */
#include <gmock/gmock.h>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "highway/player/Vexar_Events.h"
#include "highway/profile/Vexar_API.h"
#include "highway/road/Vexar_CurvedRoadManager.h"
#include "highway/road/Vexar_PathDirection.h"

namespace highway {
namespace {

using engine::SceneObject;
using engine::Vec3;
using testing::ElementsAre;

// The runtime is declared before the manager because the manager's scene object is created within
// it.
class Road : public testing::Test {
protected:
    /// Straight pieces of 200 m.
    static std::vector<Vexar_CurvedRoad*> Pieces(int count) {
        std::vector<Vexar_CurvedRoad*> pieces;
        for (int i = 0; i < count; ++i) {
            auto& road = SceneObject::Create("Piece").Add<Vexar_CurvedRoad>();
            road.endPoint = road.Object().AddChild("EndPoint");
            road.endPoint->SetLocalPosition({0, 0, 200});
            pieces.push_back(&road);
        }
        return pieces;
    }

    // Each point is a scene object of its own, so a test can destroy one and leave a gap in the
    // line.
    static Polyline Line(std::initializer_list<Vec3> positions) {
        Polyline line;
        for (const Vec3& position : positions) {
            line.emplace_back(SceneObject::Create("Point"))->SetPosition(position);
        }
        return line;
    }

    engine::Runtime runtime;
    Vexar_CurvedRoadManager& manager = SceneObject::Create("Road").Add<Vexar_CurvedRoadManager>();
};

TEST_F(Road, RefusesNoPiecesAndRepeatsTooFew) {
    const engine::LogRecorder log(engine::LogLevel::Error);
    manager.Init({});
    EXPECT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(manager.spawnedRoads.empty());

    const auto pieces = Pieces(2);
    manager.Init(pieces);
    // Two pieces are listed twice to make a chain of four slots at z 0, 200, 400 and 600. A
    // repeated piece is still one object, so the second ends up at its last slot, 3 * 200 = 600.
    EXPECT_THAT(manager.spawnedRoads, ElementsAre(pieces[0], pieces[1], pieces[0], pieces[1]));
    EXPECT_EQ(pieces[1]->Object().Position().z, 600);
}

TEST_F(Road, MovesAPieceToTheFarEndOnceTheCameraIsWellPastIt) {
    const auto pieces = Pieces(3);
    manager.Init(pieces);
    SceneObject& camera = SceneObject::Create("Camera").Add<engine::Camera>().Object();

    // The first piece ends at 200 and moves once the camera is 100 m beyond that: 299 leaves it,
    // 300 sends it to 3 * 200 = 600. There it is hidden, while the third piece comes into view.
    // The cases run in this order on one road, so the move has to be the last.
    const struct {
        float cameraZ, firstPieceZ;
        bool isThirdActive;
    } cases[] = {{-500, 0, false}, {299, 0, false}, {300, 600, true}};

    for (const auto& expected : cases) {
        camera.SetPosition({0, 0, expected.cameraZ});
        runtime.RunFrame(0.02);
        EXPECT_EQ(pieces[0]->Object().Position().z, expected.firstPieceZ);
        EXPECT_EQ(pieces[0]->Object().IsActive(), !expected.isThirdActive);
        EXPECT_EQ(pieces[2]->Object().IsActive(), expected.isThirdActive);
    }
}

TEST_F(Road, TheClosestPointTakesTheEarlierSegmentAndNeverASliverAtAJoint) {
    // The second segment is a sliver one millimetre long, whose direction would be useless for
    // steering. A target on the joint belongs to the segment that ends there, and one beyond the
    // last point is clamped to that point.
    const Polyline line = Line({{0, 0, 0}, {0, 0, 10}, {0.001F, 0, 10}, {0, 0, 30}});
    EXPECT_EQ(ClosestPointOn(line, {0, 0, 10}).segmentStart, line[0].Get());
    EXPECT_EQ(ClosestPointOn(line, {0, 0, 99}).position, Vec3(0, 0, 30));
    // The sliver's own direction has z 0, while its neighbours have 10 and 20, so this bound rules
    // the sliver out.
    EXPECT_GE(ClosestPointOn(line, {2, 0, 10}).direction.z, 10);

    // A single point makes no segment, and the result keeps a zero position instead of the point's
    // own.
    EXPECT_EQ(ClosestPointOn(Line({{1, 2, 3}}), {5, 0, 5}).position, Vec3{});
}

TEST_F(Road, TheClosestPointIsFoundOnALineInAnyOrderAndPassesOverPointsThatHaveGone) {
    // In the order of the chain after its first piece has gone to the far end.
    Polyline recycled;
    // The step from 800 back to 200 is a false segment that runs against the road and passes over
    // the same ground. At z 750 it is as near as the segment from 700 to 800, and the earlier one
    // has to win.
    for (const int z : {600, 700, 800, 200, 300, 400, 500, 600}) {
        recycled.push_back(Line({{0, 0, z}}).front());
    }
    const Polyline hairpin = Line({{0, 0, 0}, {0, 0, 100}, {10, 0, 100}, {10, 0, 0}});
    Polyline gapped = Line({{0, 0, 0}, {0, 0, 50}, {5, 0, 100}, {0, 0, 200}});
    // With the point at z 100 gone, its neighbours are joined directly: the segment starts at
    // index 1 and runs from 50 to 200, hence the direction of 150.
    gapped[2]->DestroyNow();

    const struct {
        const Polyline& line;
        Vec3 target, position, direction;
        std::size_t segmentStart;
    } cases[] = {
        {recycled, {1, 0, 750}, {0, 0, 750}, {0, 0, 100}, 1},
        {recycled, {1, 0, 850}, {0, 0, 800}, {0, 0, 100}, 1},
        {hairpin, {9, 0, 10}, {10, 0, 10}, {0, 0, -100}, 2},
        {hairpin, {1, 0, 10}, {0, 0, 10}, {0, 0, 100}, 0},
        {gapped, {1, 0, 100}, {0, 0, 100}, {0, 0, 150}, 1},
    };

    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.target.x << " " << expected.target.z);
        const PointOnLine closest = ClosestPointOn(expected.line, expected.target);
        EXPECT_EQ(closest.position, expected.position);
        EXPECT_EQ(closest.direction, expected.direction);
        EXPECT_EQ(closest.segmentStart, expected.line[expected.segmentStart].Get());
    }
}

TEST_F(Road, AnglesAreMeasuredTheShortWayRound) {
    const engine::Quat right = engine::Euler(0, 170, 0);
    const engine::Quat left = engine::Euler(0, -170, 0);
    // From 170 to -170 degrees the short way is 20, and 20 / 40 = 0.5. The long way of 340 would
    // give 8.5. Swapping the arguments flips the sign.
    EXPECT_NEAR(Vexar_CalculateAngle::CalculateAngle(right, left, 40), 0.5F, 1e-4F);
    EXPECT_NEAR(Vexar_CalculateAngle::CalculateAngle(left, right, 40), -0.5F, 1e-4F);
}

TEST(HighwayProfile, CountsEachPlayedSecondOnce) {
    engine::Runtime runtime;
    engine::Scenes().Add("Menu", [] {});
    // These five seconds pass before the menu is loaded and are not counted: the total expected
    // below is 10 + 2 + 3 = 15.
    runtime.RunFor(5);
    engine::Scenes().LoadNow("Menu");

    runtime.RunFor(10);
    Vexar_API::SetPlayerName("Mo");
    runtime.RunFor(2);
    Vexar_API::RestartGame();
    runtime.RunFor(3);
    Vexar_API::SetTotalPlayedTime();

    EXPECT_NEAR(Vexar_API::GetTotalPlayedTime(), 15, 0.1F);
}

TEST(HighwayProfile, OptionsAnnounceEveryChangeAndIgnoreAnUnknownController) {
    const engine::Runtime runtime;
    int changes = 0;
    Vexar_Events::Instance().OnOptionsChanged.Subscribe(&runtime, [&] { ++changes; });

    Vexar_API::SetShadows();
    Vexar_API::SetControllerType(3);
    Vexar_API::SetControllerType(4);

    EXPECT_TRUE(Vexar_API::GetShadows());
    EXPECT_EQ(Vexar_API::GetControllerType(), 3);
    // The refused type 4 is announced as well, although the stored type stays 3.
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace highway
