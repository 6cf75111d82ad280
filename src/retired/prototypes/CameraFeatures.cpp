/*
 * Ties virtual cameras to the player's car, asking the car service each frame because there may be
 * no car yet.
 */
#include "retired/prototypes/CameraFeatures.h"

#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"

namespace retired {
namespace {

constexpr float NARROWEST_AT_KMH = 37;
constexpr float WIDEST_AT_KMH = 180;

} // namespace

void AssignCamera::OnFrame() {
    if (const game::CarPlayerActor* car = _player->Player()) {
        virtualCamera->follow = car->Object();
        // Stops the polling once a car is found; a later car is not picked up unless this is
        // enabled again.
        SetEnabled(false);
    }
}

void SpeedBasedFovChanger::OnFrame() {
    if (const game::CarPlayerActor* car = _carService->Player()) {
        // Halfway, at 108.5 km/h, the share is 0.5 and the default target 62.5, which the view
        // approaches smoothly.
        const float share = engine::InverseLerp(NARROWEST_AT_KMH, WIDEST_AT_KMH, car->speed);
        vCam->fieldOfView =
            engine::SmoothDamp(vCam->fieldOfView, engine::Lerp(minMax.x, minMax.y, share),
                               _currentFovVelocity, smoothTime, engine::Time::Delta());
    }
}

} // namespace retired
