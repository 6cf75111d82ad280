#pragma once

#include "engine/scene/SceneObject.h"

namespace highway {

/// A decoration that hangs on a bone of the road, and so travels with its piece.
class Vexar_Object final : public engine::Component {
public:
    /// Takes the bone at the start of the nearest stretch of any active piece.
    void FindClosest();

    engine::Handle<engine::SceneObject> targetBone;

private:
    void OnEnable() override;
};

} // namespace highway
