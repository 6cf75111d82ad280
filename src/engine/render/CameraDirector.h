#pragma once

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"

namespace engine {

/// Sits beside a `Camera` and gives it the view of the live virtual camera, blending when that
/// changes. It runs after all other late hooks.
class CameraDirector final : public Component {
public:
    static constexpr int EXECUTION_ORDER = 1000;

    [[nodiscard]] VirtualCamera* Live() const { return _live.Get(); }
    [[nodiscard]] bool IsBlending() const { return _blendLeft > 0; }
    [[nodiscard]] int ExecutionOrder() const override { return EXECUTION_ORDER; }

    /// 0 cuts.
    float blendSeconds = 0.6F;
    Clock blendClock = Clock::Unscaled;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void OnLateFrame() override;
    void SwitchTo(VirtualCamera& next);
    [[nodiscard]] Shot CurrentShot() const;

    Handle<VirtualCamera> _live;

    /// Where the blend began, as seen from the live camera, so that it travels with a moving car.
    Shot _blendStart;
    float _blendLength = 0;
    float _blendLeft = 0;
};

} // namespace engine
