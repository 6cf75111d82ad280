#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace devtools {

/// Marks the camera, on the same object, that a screenshot tool renders from.
class CameraScreenshooter final : public engine::Component {
public:
    [[nodiscard]] engine::Camera& Camera() {
        if (!_cameraCached) {
            _cameraCached = Object().Require<engine::Camera>();
        }
        return *_cameraCached;
    }

private:
    engine::Handle<engine::Camera> _cameraCached;
};

} // namespace devtools
