/*
 * Creates the main camera in three steps that build on each other: a plain camera, one with a
 * director, and one with shorter view distances. Each call creates a new object named
 * "MainCamera", so a scene should call just one of them.
 */
#include "content/stage/MainCamera.h"

#include "engine/render/CameraDirector.h"
#include "engine/scene/SceneObject.h"

namespace content {
namespace {

// In metres.
constexpr float ROAD_FAR_PLANE = 300;
constexpr float ROAD_SHADOW_DISTANCE = 55;

} // namespace

engine::Camera& AddMainCamera() {
    return engine::SceneObject::Create("MainCamera").Add<engine::Camera>();
}

engine::Camera& AddDirectedCamera() {
    engine::Camera& camera = AddMainCamera();
    camera.Object().Add<engine::CameraDirector>();
    return camera;
}

engine::Camera& AddRoadCamera() {
    engine::Camera& camera = AddDirectedCamera();
    camera.farPlane = ROAD_FAR_PLANE;
    // Shadows end at 55 of the 300 metres that are drawn.
    camera.shadowDistance = ROAD_SHADOW_DISTANCE;
    return camera;
}

} // namespace content
