#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/idle/BoostersService.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Swaps the car's body for the super car's while that booster runs.
class PlayerCarSkinChanger final : public engine::Component {
public:
    /// A race has no boosters.
    void Construct(BoostersService* boosters);

    void ShowSuperCar(bool isShown);

    engine::Handle<engine::ParticleSystem> changeGfx;
    engine::Handle<engine::SceneObject> regularBody;
    engine::Handle<engine::SceneObject> superCarBody;

private:
    void OnFirstFrame() override { SwitchBodies(false); }
    void SwitchBodies(bool isSuperCar) const;
    [[nodiscard]] engine::SceneObject& Body(bool isSuperCar) const;

    engine::Sequence _swap;
};

} // namespace game
