/*
 * Samples a spline from start to end, makes a child object at each sample and hands these to the
 * road as its bones, in spline order.
 */
#include "highway/road/PathConvertor.h"

#include "engine/log/Log.h"

namespace highway {

void PathConvertor::Convert() {
    if (!splineContainer || splineContainer->spline.Knots().empty()) {
        engine::LogError("SplineContainer is not assigned!");
        return;
    }

    const std::vector<engine::Vec3> points = SampleSplinePoints();
    road->ClearBones();
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::SceneObject& bone = Object().AddChild(fmt::format("Bone_{}", i));
        bone.SetPosition(points[i]);
        road->AddBone(bone);
    }

    engine::LogInfo("Spline points converted to path");
    road->CheckBonesOrder();
    // Read after CheckBonesOrder, so that the end point goes to whichever bone is last by then.
    endPoint->SetPosition(road->bones.back()->Position());
}

std::vector<engine::Vec3> PathConvertor::SampleSplinePoints() const {
    std::vector<engine::Vec3> points;
    for (int i = 0; i < pathPointsCount; ++i) {
        // With 80 points the parameter runs from 0 / 79 = 0 to 79 / 79 = 1, so both ends are
        // sampled; a count of 1 would divide by zero.
        points.push_back(splineContainer->Position(static_cast<float>(i) /
                                                   static_cast<float>(pathPointsCount - 1)));
    }
    return points;
}

} // namespace highway
