#pragma once

#include "engine/scene/Component.h"

namespace highway {

/// Keeps an endless drive near the origin, where floats are fine enough for a crawl. When the
/// player's car reaches `zLimit` it moves the road, the lanes, the traffic, the car and the topmost
/// object above the main camera back by that much, and then raises Runtime::OriginShifted for
/// everything else.
class Vexar_FixFloatingOrigin final : public engine::Component {
public:
    /// First in the frame, so that all other frame hooks see the same world.
    [[nodiscard]] int ExecutionOrder() const override { return -100; }

    float zLimit = 2000;

private:
    void OnFrame() override;
    void ResetBack() const;
};

} // namespace highway
