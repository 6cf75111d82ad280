#pragma once

namespace demos {

/// The menu of the vehicle kit's scenes, and the button in the top left corner that leads to it.
void AddSceneSwitcher();

} // namespace demos
