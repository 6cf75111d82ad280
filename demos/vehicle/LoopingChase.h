#pragma once

#include "engine/scene/SceneObject.h"

namespace demos {

/// Keeps a camera behind a car, and the car on a short road that repeats itself.
class LoopingChase final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> car;

    /// The metres along z after which the road looks the same again.
    float period = 100;

private:
    static constexpr engine::Vec3 OFFSET{0, 4, -10.5F};
    static constexpr engine::Vec3 AIM{0, 0.5F, 8};

    void OnPhysicsStep() override {
        if (const engine::Vec3 position = car->Position(); std::abs(position.z) > period) {
            car->SetPosition(position - engine::FORWARD * (period * engine::Sign(position.z)));
        }
    }

    void OnLateFrame() override {
        Object().SetPosition(car->Position() + OFFSET);
        Object().LookAt(car->Position() + AIM);
    }
};

} // namespace demos
