#pragma once

#include "engine/scene/Template.h"

namespace highway {
class Vexar_Player;
}

namespace game {

/// Lets time run at the start of the race scene. It can also put a car on the road with a rolling
/// start; the race itself spawns its car through the gameplay manager.
class PlayerCreator final : public engine::Component {
public:
    highway::Vexar_Player& SpawnPlayer();

    engine::Template carTemplate;
    engine::Handle<engine::SceneObject> spawnLocation;
    engine::Handle<highway::Vexar_Player> player;

    /// km/h.
    float minimumSpeedAtStart = 60.0F;

private:
    void OnFirstFrame() override;
};

} // namespace game
