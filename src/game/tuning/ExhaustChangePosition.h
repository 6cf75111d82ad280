#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Marks the exhaust of a car whose rear bumpers move it.
class ExhaustChangePosition final : public engine::Component {
public:
    void SetLocalPosition(engine::Vec3 position) const { Object().SetLocalPosition(position); }
};

/// On a rear bumper: puts the exhaust where this bumper wants it, whenever it is switched on.
class RearBumperChangeExhaustPosition final : public engine::Component {
public:
    engine::Handle<ExhaustChangePosition> exhaustChangePosition;
    engine::Vec3 exhaustPosition;

private:
    void OnEnable() override {
        if (exhaustChangePosition) {
            exhaustChangePosition->SetLocalPosition(exhaustPosition);
        }
    }
};

} // namespace game
