#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Flashes a traffic car's lights by switching their halos on and off.
class AnimatedFakeLight final : public engine::Component {
public:
    void Animate() { AnimateInternal(); }

    engine::Handle<engine::SceneObject> group;
    int loops = 4;

    /// Seconds on, and seconds off.
    float delayShort = 0.1F;
    float delayLong = 0.3F;

private:
    void OnFirstFrame() override { group->SetActive(false); }
    engine::Task<> AnimateInternal();
};

} // namespace game
