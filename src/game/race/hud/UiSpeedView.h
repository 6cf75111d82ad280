#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/car/IPlayerCarService.h"

namespace game {

/// The race's speedometer, with the gear and the engine's revolutions.
class UiSpeedView final : public engine::Component {
public:
    void Construct(IPlayerCarService& playerCarService);

    engine::Handle<engine::Text> speed;
    engine::Handle<engine::Text> gearBox;
    engine::Handle<engine::Slider> speedSlider;

private:
    void OnFrame() override;

    engine::Handle<IPlayerCarService> _playerCarService;
};

} // namespace game
