#pragma once

namespace game {
class GaragePanel;
} // namespace game

namespace content {

/// The garage's canvas: the title and the money above the car, the tabs and folders below it.
game::GaragePanel& AddGarageScreen();

} // namespace content
