#pragma once

namespace demos {

/// Registers "ShowroomCars/<id>": the game's cars as they leave the factory, with a customizer,
/// for the player to steer by hand.
void RegisterShowroomCars();

} // namespace demos
