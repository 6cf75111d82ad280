/*
 * Lays skid marks into a ring of 64 on a running engine and checks the mesh that results, with the
 * multithreading setting on and off. Each MarkAt passes on the index that the previous one
 * returned, which is how marks become a continuous strip. The mesh lags behind the marks, so Quads
 * runs two frames before it counts.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/marks/Drovik_Skidmarks.h"
#include "vehicle/services/Drovik_SceneManager.h"
#include "vehicle/services/Drovik_Settings.h"

namespace vehicle {
namespace {

constexpr int RING = 64;
constexpr float WIDTH = 0.2F;

/// Each case runs with the pool and without it.
class Skidmarks : public testing::TestWithParam<bool> {
protected:
    // The setting has to be written before the first frame; the assertion ends the case if the
    // scene manager did not take it up.
    void SetUp() override {
        Drovik_Settings::Instance().multithreading = GetParam();
        const Drovik_SceneManager& scene = Drovik_SceneManager::Instance();
        Frame();
        ASSERT_EQ(scene.mutlithreadingSupported, GetParam());
    }

    void Frame() { runtime.RunFrame(1.0 / 60); }
    void MarkAt(float z) { last = marks.AddSkidMark({1, 0, z}, engine::UP, 0.5F, WIDTH, last); }

    const engine::Mesh& Drawn() { return *marks.Object().Require<engine::MeshRenderer>().mesh; }

    /// The quads, once the mesh has caught up.
    std::size_t Quads() {
        Frame();
        Frame();
        return Drawn().Data().indices.size() / 6;
    }

    engine::Runtime runtime;
    Drovik_Skidmarks& marks =
        engine::SceneObject::Create("marks").Add<Drovik_Skidmarks>(SkidmarkSpec{.maxMarks = RING});
    int last = Drovik_Skidmarks::NO_MARK;
};

TEST_P(Skidmarks, KeepTheNewestSectionsWhileMoreAreAddedEveryFrame) {
    for (int metre = 0; metre <= 2000; ++metre) {
        MarkAt(static_cast<float>(metre));
        Frame();
    }

    // 2001 marks have gone through 64 slots; the newest, at z = 2000, must still be the far edge.
    EXPECT_EQ(Quads(), RING - 2);
    EXPECT_FLOAT_EQ(Drawn().LocalBounds().max.z, 2000);
    EXPECT_NEAR(Drawn().LocalBounds().Size().x, WIDTH, 1e-4);

    const engine::MeshData& data = Drawn().Data();
    const auto corner = [&](int i) { return data.positions[data.indices[i]]; };
    // The order of a triangle's corners decides its facing: an upward cross product means it is
    // seen from above.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0) << "faces up";
}

TEST_P(Skidmarks, JoinNeitherTinyStepsNorJumpsNorWhatWasCleaned) {
    for (const float z : {0.0F, 1.0F, 1.3F, 2.0F, 50.0F, 51.0F}) {
        MarkAt(z);
    }
    // The quads are 0 to 1, one that ends at 2, and 50 to 51. The step of 0.3 and the jump of 48
    // add none.
    EXPECT_EQ(Quads(), 3);

    MarkAt(52);
    Frame();
    marks.Clean();
    // The index in last dates from before Clean, so this mark must not join the one at 52.
    MarkAt(53);
    EXPECT_EQ(Quads(), 0);
}

TEST_P(Skidmarks, MoveWithTheOriginEvenDuringARebuild) {
    for (const float z : {100.0F, 101.0F, 102.0F}) {
        MarkAt(z);
    }
    Frame();

    // Shifting by -100 takes the marks at 100 to 102 to 0 to 2, and the drawn mesh must follow
    // without another frame.
    runtime.OriginShifted.Invoke({0, 0, -100});
    EXPECT_FLOAT_EQ(Drawn().LocalBounds().max.z, 2);

    // Joins the mark now at 2, which works only if the stored marks moved along with the mesh.
    MarkAt(3);
    EXPECT_EQ(Quads(), 3);
    EXPECT_FLOAT_EQ(Drawn().LocalBounds().max.z, 3);
}

TEST_P(Skidmarks, MayBeDestroyedDuringARebuild) {
    const engine::Handle<Drovik_Skidmarks> handle = marks;
    MarkAt(1);
    MarkAt(2);
    marks.Object().Destroy();
    Frame();

    EXPECT_FALSE(handle);
}

INSTANTIATE_TEST_SUITE_P(OnThePool, Skidmarks, testing::Bool());

} // namespace
} // namespace vehicle
