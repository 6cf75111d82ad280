#pragma once

#include "engine/async/Task.h"
#include "ui/pool/PoolableBehaviour.h"

namespace ui {

/// An effect that goes back to its pool once its particle systems have played.
class PoolableParticle : public PoolableBehaviour {
public:
    /// Whether it lasts `duration` seconds, however long its systems play.
    bool isCustomDuration = false;
    float duration = 0.0F;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _release.Stop(); }

    float _maxDuration = 0.0F;
    engine::Task<> _release;
};

} // namespace ui
