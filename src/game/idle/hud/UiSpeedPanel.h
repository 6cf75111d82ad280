#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CarStaminaSystem.h"

namespace highway {
class Vexar_Player;
}

namespace game {

/// The idle screen's dials: speed, revolutions, gear and fatigue.
class UiSpeedPanel final : public engine::Component {
public:
    void Construct(CarStaminaSystem& stamina, BoostersService& boosters);

    engine::Handle<engine::Text> speed;
    engine::Handle<engine::Text> gearBox;

    /// Shows the engine's revolutions.
    engine::Handle<engine::Slider> speedSlider;
    engine::Handle<engine::Slider> staminaSlider;

    /// Blinks towards its colour while the stamina booster runs.
    engine::Handle<engine::Image> infiniteBadge;
    engine::Color infiniteBadgeColor;

    /// Seconds between two readings of the speed, so that it can be read.
    float updateDelayMax = 0.1F;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowSpeed();
    void ShowEngine();
    void ShowInfiniteBadge(bool isShown);

    CarStaminaSystem* _stamina = nullptr;
    BoostersService* _boosters = nullptr;
    engine::Handle<highway::Vexar_Player> _player;
    float _sinceUpdate = std::numeric_limits<float>::infinity();
    engine::Color _badgeRestColor;
    engine::Tween _blink;
};

} // namespace game
