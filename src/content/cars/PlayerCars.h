#pragma once

namespace content {

/// Registers, for each project's car, "Cars/<id>" to drive in idle mode and in a race, and
/// "GarageCars/<id>" to stand in the garage.
void RegisterPlayerCarTemplates();

} // namespace content
