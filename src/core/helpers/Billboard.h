#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
} // namespace engine

namespace core {

/// Keeps its object facing the way a camera looks.
class Billboard final : public engine::Component {
public:
    /// The main camera, unless set.
    engine::Handle<engine::Camera> mainCamera;

private:
    void OnLateFrame() override;
};

} // namespace core
