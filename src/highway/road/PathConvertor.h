#pragma once

#include "highway/road/Vexar_CurvedRoad.h"

namespace highway {

/// An authoring aid that gives a piece of road its bones from a spline.
class PathConvertor final : public engine::Component {
public:
    /// Replaces the road's bones with new children, and moves `endPoint` onto the last of them.
    void Convert();

    engine::Handle<engine::SplineContainer> splineContainer;
    engine::Handle<Vexar_CurvedRoad> road;
    engine::Handle<engine::SceneObject> endPoint;

    /// At least two.
    int pathPointsCount = 80;

private:
    [[nodiscard]] std::vector<engine::Vec3> SampleSplinePoints() const;
};

} // namespace highway
