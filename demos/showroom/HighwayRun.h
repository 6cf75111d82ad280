#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace demos {

/// Lays the road, spawns the chosen car and starts its countdown. From then on it tells the car
/// when it is on the wrong side, and sets its bomb off when that has taken enough.
class HighwayRun final : public engine::Component {
public:
    /// After the gameplay manager, which reads the chosen car at its first frame.
    [[nodiscard]] int ExecutionOrder() const override { return 10; }

    /// The keys of their templates.
    std::vector<std::string> roadPieces;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void LayRoad() const;
};

/// Sends the cars of the traffic manager beside it ahead again once they have been passed, and
/// keeps them from closing the road by driving abreast.
class TrafficRecycler final : public engine::Component {
private:
    void OnFirstFrame() override;
    void Recycle() const;
};

} // namespace demos
