#pragma once

#include "game/car/IRaceOnlyComponent.h"
#include "game/car/NpcDetector.h"

namespace game {

/// Finds the nearest traffic car ahead in the right lane, the one that the car brakes behind.
class RaceNpcDetector final : public NpcDetector, public IRaceOnlyComponent {
public:
    void SetActive(bool isActive) override { SetEnabled(isActive); }

private:
    void OnFrame() override;
    [[nodiscard]] bool IsObstacle(const engine::SceneObject& other) const;
};

} // namespace game
