/*
 * Works out everything that drawing needs to know of a camera for one picture, and passes it to
 * shaders. The values are taken when the view is made, so later changes to quality or environment
 * do not reach it.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// At the lowest quality the fog hides the far half of the road, which is then not drawn.
constexpr float LOWEST_QUALITY_REACH = 0.5F;

} // namespace

// Members are set in the order of their declaration, and later ones use earlier ones:
// viewProjection needs eye, rotation, halfSize and farPlane, and fogColor needs sky. A field of
// view of 90 degrees at 540 by 960 gives a halfSize of (0.5625, 1), or (0.5625, -1) when upside
// down.
View::View(const Camera& source, Screen targetSize, bool upsideDown)
    : camera(source),
      size(targetSize),
      isUpsideDown(upsideDown),
      eye(source.Object().Position()),
      rotation(source.Object().Rotation()),
      halfSize(Vec2{size.Aspect(), upsideDown ? -1 : 1} *
               std::tan(source.fieldOfView * DEG_TO_RAD / 2)),
      farPlane(source.farPlane * (Quality::Level() == Quality::LOWEST ? LOWEST_QUALITY_REACH : 1)),
      viewProjection(ViewProjection(source.nearPlane, farPlane)),
      sky(source.ownSky.value_or(Environment::Current().sky)),
      fogColor((source.ownSky ? sky.horizon : Environment::Current().fogColor).Linear()) {}

Mat4 View::ViewProjection(float nearPlane, float farPlane) const {
    // A negative height swaps bottom and top, which is what turns the picture over.
    const Vec2 corner = halfSize * nearPlane;
    const Quat toCamera = glm::inverse(rotation);
    return glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, nearPlane, farPlane) *
           Compose(toCamera * -eye, toCamera, Vec3{1});
}

void View::Apply(ShaderProgram& program, bool withFog) const {
    program.Set("uViewProjection", viewProjection);
    program.Set("uEye", eye);
    program.Set("uFogColor", fogColor);
    program.Set("uFog", Vec3{1 / std::max(sky.fogDistance, 1.0F), 1 / farPlane, withFog});
}

} // namespace engine
