#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/car/LevelMode.h"

namespace game {

class CarPlayerActor;

/// A number that differs between the two modes.
struct ValuePair {
    float idle = 0;
    float race = 0;
};
BOOST_DESCRIBE_STRUCT(ValuePair, (), (idle, race))

/// Gives the front axle the steering of the scene's mode, and keeps it that way.
class CustomizeCarController final : public engine::Component {
public:
    void Init(LevelMode mode, CarPlayerActor& carActor);

    [[nodiscard]] float GetValue(float idle, float race) const {
        return _mode == LevelMode::Idle ? idle : race;
    }

    ValuePair wheelMaxAngle;
    ValuePair steerSpeed;
    ValuePair steerMultiplier;

private:
    void OnFrame() override;
    void ApplySteeringLock() const;

    LevelMode _mode = LevelMode::None;
    engine::Handle<CarPlayerActor> _carActor;
};

} // namespace game
