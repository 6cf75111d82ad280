#include "content/stage/MainCamera.h"

#include "engine/render/CameraDirector.h"
#include "engine/scene/SceneObject.h"

namespace content {

engine::Camera& AddMainCamera() {
    return engine::SceneObject::Create("MainCamera").Add<engine::Camera>();
}

engine::Camera& AddDirectedCamera() {
    engine::Camera& camera = AddMainCamera();
    camera.Object().Add<engine::CameraDirector>();
    return camera;
}

} // namespace content
