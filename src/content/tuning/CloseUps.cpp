/*
 * Gives a car one fixed camera for each attachment in its list, so that tuning can show the part
 * being changed. The slot's view picks an eye and a subject, AddCamera turns them into a
 * switched-off camera object, and the switcher receives it paired with the slot's config. The list
 * is read once, so the attachments must be in place before the call, and later ones get no camera.
 */
#include "content/tuning/CloseUps.h"

#include "engine/render/VirtualCamera.h"
#include "game/tuning/CarAttachments.h"
#include "game/tuning/TuningCamerasSwitcher.h"

namespace content {

using engine::Vec3;
using View = game::GarageCameraTargetPositions;

namespace {

/// Above that of the cameras that follow the car.
constexpr int PRIORITY = 100;
constexpr float FIELD_OF_VIEW = 58.0F;

/// In the car's space. The eye stays within 3.4 m of the car's side, and so inside the rails.
struct CloseUp {
    // Here y is up and z runs towards the car's nose: the front bumper's subject is at z 1.7, the
    // rear one's at -1.7.
    Vec3 eye;
    Vec3 subject;
};

CloseUp CloseUpOf(View view) {
    switch (view) {
        case View::Wheels:
            return {{-3.3F, 0.9F, 4.0F}, {-0.7F, 0.35F, 0.9F}};
        case View::Decals:
            return {{-3.0F, 4.2F, 6.2F}, {0.0F, 0.3F, 0.7F}};
        case View::Spoiler:
            return {{-2.4F, 2.4F, -6.4F}, {0.0F, 0.7F, -1.5F}};
        case View::Exhaust:
            return {{-1.2F, 0.9F, -6.0F}, {0.0F, 0.4F, -1.9F}};
        case View::Neon:
            return {{-3.3F, 1.3F, -6.2F}, {0.0F, 0.3F, -0.5F}};
        case View::Hood:
            return {{-1.8F, 2.9F, 5.9F}, {0.0F, 0.55F, 1.3F}};
        case View::RoofScoop:
            return {{-2.2F, 3.2F, 4.4F}, {0.0F, 1.1F, 0.1F}};
        case View::FrontBumper:
            return {{-1.8F, 1.0F, 6.4F}, {0.0F, 0.45F, 1.7F}};
        case View::RearBumper:
            return {{1.8F, 1.2F, -6.4F}, {0.0F, 0.45F, -1.7F}};
        // A view without a case of its own gets a general shot from the front, so a new enumerator
        // still yields a usable camera.
        default:
            return {{-3.3F, 2.2F, 6.2F}, {0.0F, 0.55F, 0.4F}};
    }
}

engine::VirtualCamera& AddCamera(engine::SceneObject& rig, const game::CarAttachmentItem& item) {
    const CloseUp shot = CloseUpOf(item.slot->observeCameraTargetPosition);

    engine::SceneObject& object = rig.AddChild(item.slotId + "_camera");
    // The rig is left where AddChild puts it, so moving or scaling it would shift every shot away
    // from the car's space.
    object.SetLocalPosition(shot.eye);
    // The direction runs from eye to subject. For Wheels it is (2.6, -0.55, -3.1): across,
    // slightly down and back. An eye equal to its subject would leave no direction to look in.
    object.SetLocalRotation(engine::LookRotation(shot.subject - shot.eye));
    // Switched off before the camera is added, so its high priority cannot take over the picture
    // until something activates it.
    object.SetActive(false);

    auto& camera = object.Add<engine::VirtualCamera>();
    camera.priority = PRIORITY;
    camera.fieldOfView = FIELD_OF_VIEW;

    // A blend from behind the car to its nose would pass through it.
    camera.blendSeconds = 0.0F;
    return camera;
}

} // namespace

void AddCloseUpCameras(engine::SceneObject& car) {
    auto& switcher = car.Add<game::TuningCamerasSwitcher>();
    engine::SceneObject& rig = car.AddChild("closeUps");

    for (const game::CarAttachmentItem& item : car.Require<game::CarAttachments>().list) {
        // Every item gets its own camera, even when two share a view. Each item's slot is
        // dereferenced here and in AddCamera, so it must be set.
        switcher.cameras.push_back({item.slot->config, AddCamera(rig, item)});
    }
}

} // namespace content
