#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "game/car/IPlayerCarService.h"

namespace engine {
class Collider;
}

namespace game {

class SimpleTrafficCar;

/// Looks for traffic ahead of the player's car. Each mode has its own, which works out its answers
/// anew every frame.
class NpcDetector : public engine::Component {
public:
    void Construct(IPlayerCarService& carService) { _carService = &carService; }

    [[nodiscard]] bool HasObstacle() const { return _hasObstacle; }
    [[nodiscard]] float DistanceToObstacle() const { return _distanceToObstacle; }
    [[nodiscard]] SimpleTrafficCar* LastTrafficCar() const { return _lastTrafficCar.Get(); }

    [[nodiscard]] bool IsInFront(const engine::SceneObject& target) const;
    [[nodiscard]] bool IsWithinFieldOfView(const engine::SceneObject& target) const;

    /// Makes the car that `collider` belongs to the LastTrafficCar.
    void TryCacheOthers(engine::Collider& collider);

    /// In metres and degrees.
    float range = 200;
    float fov = 60;

    /// The layers of the traffic.
    engine::LayerMask othersMask;

protected:
    NpcDetector() = default;

    /// There is no LastTrafficCar any more.
    void ForgetOthers() {
        _lastTrafficCollider = nullptr;
        _lastTrafficCar = nullptr;
    }

    IPlayerCarService* _carService = nullptr;
    bool _hasObstacle = false;
    float _distanceToObstacle = 0;

private:
    engine::Handle<engine::Collider> _lastTrafficCollider;
    engine::Handle<SimpleTrafficCar> _lastTrafficCar;
};

} // namespace game
