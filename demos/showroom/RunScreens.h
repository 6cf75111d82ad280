#pragma once

namespace demos {

inline constexpr int COUNTDOWN_SECONDS = 3;

/// The HUD with its driving controls, the countdown, the pause menu and the results.
void AddRunScreens();

} // namespace demos
