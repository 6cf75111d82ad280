#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/car/PlayerCarServices.h"

namespace game {

/// Switches the idle screen between the HUD and the tuning shop.
class UiGameplay final : public engine::Component {
public:
    void Construct(IdlePlayerCarService& carService) { _carService = &carService; }

    engine::Handle<engine::SceneObject> hud;
    engine::Handle<engine::SceneObject> tuning;
    engine::Handle<engine::Button> goTuningButton;
    engine::Handle<engine::Button> goHudButton;

private:
    void OnFirstFrame() override;
    void ShowTuning(bool isShown);
    void LeaveTuning();

    IdlePlayerCarService* _carService = nullptr;
};

} // namespace game
