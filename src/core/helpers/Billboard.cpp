/*
 * Copies the camera's rotation to the object each late frame, and looks for the main camera while
 * none is held.
 */
#include "core/helpers/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace core {

void Billboard::OnLateFrame() {
    if (!mainCamera) {
        mainCamera = engine::Camera::Main();
    }

    if (mainCamera) {
        Object().SetRotation(mainCamera->Object().Rotation());
    }
}

} // namespace core
