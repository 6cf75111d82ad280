#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {
class UiTuningButtonsGroup;
} // namespace game

namespace content {

/// From the bottom of the screen; above it the car is in plain view.
inline constexpr float TUNING_SHOP_HEIGHT = 620.0F;

struct TuningShopView {
    engine::SceneObject& root;
    engine::Button& backButton;
    game::UiTuningButtonsGroup& rows;
};

/// The screen that takes the HUD's place. Returned switched off.
TuningShopView AddTuningShop(engine::SceneObject& screen);

} // namespace content
