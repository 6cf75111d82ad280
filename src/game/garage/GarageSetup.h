#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

/// On a car's template: what changes about the car when it stands in the garage.
class GarageSetup final : public engine::Component {
public:
    void Setup() const;

    /// Both optional.
    engine::Handle<engine::SceneObject> reflectionProbe;
    engine::Handle<engine::SceneObject> shadowGO;
};

} // namespace game
