#pragma once

#include "engine/math/Math.h"
#include "game/car/IIdleOnlyComponent.h"
#include "game/car/NpcDetector.h"

namespace game {

/// Tells the idle car when to overtake: the nearest traffic ahead is an obstacle when it is in the
/// car's own lane and nothing drives alongside in the other.
class IdleNpcDetector final : public NpcDetector, public IIdleOnlyComponent {
public:
    void SetEnable(bool value) override { SetEnabled(value); }

    [[nodiscard]] bool IsCollideOnRight() const { return _isCollideOnRight; }
    [[nodiscard]] bool IsCollideOnLeft() const { return _isCollideOnLeft; }

    /// A box of this size is swept this many metres to either side.
    engine::Vec3 boxCastSize{1, 1, 1};
    float rangeSides = 4;

private:
    void OnFrame() override;

    [[nodiscard]] const engine::SceneObject* NearestAhead() const;
    [[nodiscard]] bool IsBlocked(engine::Vec3 side) const;

    bool _isCollideOnRight = false;
    bool _isCollideOnLeft = false;
};

} // namespace game
