#pragma once

#include "engine/scene/Component.h"
#include "game/race/RaceSceneService.h"

namespace engine {
class Collider;
}

namespace game {

/// An arch over the racing road. Its object carries a box collider, which is its trigger.
class RaceGate final : public engine::Component {
public:
    void Construct(RaceSceneService& raceSceneService);

    void SetFinish(bool value);

    bool isFinish = false;
    engine::Handle<engine::SceneObject> midGfx;
    engine::Handle<engine::SceneObject> finishGfx;

private:
    void OnCreate() override;
    void OnEntered(const engine::Collider& other);

    engine::Handle<RaceSceneService> _raceSceneService;

    /// A car that is knocked back or respawned may enter again.
    bool _isPassed = false;
};

} // namespace game
