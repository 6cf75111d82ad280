#pragma once

namespace showroom {
class Vexar_Camera_Showroom;
}

namespace demos {

/// The showroom's screen with all its menus. Drags beside them turn `camera`.
void AddMainMenu(showroom::Vexar_Camera_Showroom& camera);

} // namespace demos
