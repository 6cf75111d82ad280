#pragma once

namespace vehicle {

class Drovik_Input;
class Drovik_InputManager;

/// Has the manager's commands (shift, lights, engine, aids) carried out on the vehicle of `input`,
/// whenever that part is enabled and the player is in control. Call it once for a vehicle.
void ObeyDriverCommands(Drovik_Input& input, Drovik_InputManager& manager);

} // namespace vehicle
