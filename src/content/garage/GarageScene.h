#pragma once

namespace content {

/// The hall in which the player looks round the car and fits the parts that it owns.
void BuildGarageScene();

} // namespace content
