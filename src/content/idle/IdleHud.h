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
    engine::SceneObject& tuningPlace;

    /// The top right corner.
    engine::SceneObject& ratingPlace;

    /// Above the right upgrade card: the race button, or the next project's in its stead.
    engine::SceneObject& racePlace;
};

/// Adds the canvas with the money, the miles, the boosters, the dials and the upgrade cards.
IdleHud AddIdleHud();

} // namespace content
