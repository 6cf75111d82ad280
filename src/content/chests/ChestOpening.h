#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace content {

/// Whenever its chest is switched on: it springs up, crouches, and throws its lid open.
class ChestOpening final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> lid;
    engine::Handle<engine::SceneObject> glow;
    engine::Handle<engine::ParticleSystem> burst;

private:
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

    engine::Sequence _sequence;
};

} // namespace content
