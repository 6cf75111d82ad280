/*
 * Picks the camera that draws to the window and projects world points to pixels. The projection
 * turns a point into the camera's space, then scales its sideways offset by focal length over
 * depth, so it follows the size of the window or texture.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Camera* Camera::Main() {
    const auto found = std::find_if(All().rbegin(), All().rend(),
                                    [](const Camera* camera) { return !camera->targetTexture; });
    return found != All().rend() ? *found : nullptr;
}

Screen Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : PerRun<Screen>();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = Object().InverseTransformDirection(point - Object().Position());
    // A point in the camera's own plane has no projection; scale 0 puts it at the centre instead
    // of dividing by zero.
    const float scale = local.z != 0 ? FocalPixels() / local.z : 0;
    return {TargetCenter() + Vec2{local} * scale, local.z};
}

float Camera::FocalPixels() const {
    // Half the height over the tangent of half the angle: 1080 pixels at 90 degrees give 540 / 1 =
    // 540.
    return TargetCenter().y / std::tan(fieldOfView * DEG_TO_RAD / 2);
}

Vec2 Camera::TargetCenter() const {
    const Screen size = TargetSize();
    return Vec2{size.width, size.height} / 2.0F;
}

} // namespace engine
