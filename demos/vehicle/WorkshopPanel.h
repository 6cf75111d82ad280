#pragma once

#include "engine/scene/SceneObject.h"

namespace vehicle {
class Drovik_UIManager;
}

namespace demos {

/// The customization buttons on a page for each kind, below an area for turning the car.
engine::SceneObject& AddWorkshopPanel(engine::SceneObject& canvas,
                                      vehicle::Drovik_UIManager& manager);

} // namespace demos
