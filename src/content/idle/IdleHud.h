#pragma once

#include "engine/scene/SceneObject.h"
#include "game/idle/hud/UiGameplay.h"
#include "game/idle/hud/UiIdleHud.h"

namespace content {

/// The idle screen, and the empty places that it keeps for the other features' widgets.
struct IdleHud {
    /// The canvas. The money counter stands on it, outside the HUD, and so stays up in the shop.
    engine::SceneObject& screen;

    game::UiIdleHud& hud;
    game::UiGameplay& gameplay;

    /// Down the left edge, each the size of a menu button.
    engine::SceneObject& garagePlace;
    engine::SceneObject& projectsPlace;

    /// Above the race button, where the tuning tutorial's bubble never covers it.
    engine::SceneObject& tuningPlace;

    /// The top right corner.
    engine::SceneObject& ratingPlace;

    /// Above the right upgrade card: the race button, or the next project's in its stead.
    engine::SceneObject& racePlace;
};

/// Adds the canvas with the money, the miles, the boosters, the dials and the upgrade cards.
IdleHud AddIdleHud();

/// The pill at the top of a screen that shows the money.
void AddMoneyCounter(engine::SceneObject& screen);

} // namespace content
