#pragma once

namespace content {

/// The "Race" scene: the road, the gates, the camera, the services and the three windows.
void BuildRaceScene();

/// Registers the pause popup and the low-rating popup.
void RegisterRaceTemplates();

} // namespace content
