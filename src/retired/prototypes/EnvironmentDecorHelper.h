#pragma once

#include "highway/road/Vexar_CurvedRoad.h"

namespace retired {

/// Tries out bends on the road piece on its object, and takes them back.
class EnvironmentDecorHelper final : public engine::Component {
public:
    /// Remembers the bones' poses as they are now.
    void InitLists();
    void RandomizeRoad();
    void ResetRoad();

private:
    void OnFirstFrame() override { Road().UpdateColliders(); }
    [[nodiscard]] highway::Vexar_CurvedRoad& Road() const;

    std::vector<engine::Vec3> _initialPositions;
    std::vector<engine::Quat> _initialRotations;
};

} // namespace retired
