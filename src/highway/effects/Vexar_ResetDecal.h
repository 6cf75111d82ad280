#pragma once

#include "engine/render/MeshRenderer.h"

namespace highway {

/// Blinks a mark on the road red for a while, and then destroys its object. The mark is a flat
/// mesh with a see-through material, on that object or below it.
class Vexar_ResetDecal final : public engine::Component {
public:
    /// In seconds.
    float lifeTime = 2;

private:
    void OnEnable() override;
    void OnFrame() override;

    engine::Handle<engine::MeshRenderer> _mark;
    float _timer = 0;
};

} // namespace highway
