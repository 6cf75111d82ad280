#pragma once

#include "engine/scene/SceneObject.h"

namespace showroom {
class Vexar_UI_MainmenuPanel;
}

namespace demos {

/// The shelves of parts and upgrades with their tabs, and the cart, along the foot of `menu`.
void AddShop(engine::SceneObject& menu, showroom::Vexar_UI_MainmenuPanel& panel);

} // namespace demos
