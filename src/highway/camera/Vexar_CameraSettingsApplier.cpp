/*
 * Copies the stored graphics options to the main camera, once when enabled and again after each
 * options change until disabled. With no main camera a call does nothing, and the options wait for
 * the next one.
 */
#include "highway/camera/Vexar_CameraSettingsApplier.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneObject.h"
#include "highway/player/Vexar_Events.h"
#include "highway/profile/Vexar_API.h"

namespace highway {

void Vexar_CameraSettingsApplier::Check() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }

    // Drops the fraction, so 250.7 becomes 250.
    camera->farPlane = std::trunc(Vexar_API::GetDrawDistance());
    camera->rendersShadows = Vexar_API::GetShadows();
    if (auto* volume = camera->Object().Get<engine::PostProcessVolume>()) {
        volume->SetEnabled(Vexar_API::GetPP());
    }
}

void Vexar_CameraSettingsApplier::OnEnable() {
    // The event reports only later changes, so the present options are applied directly.
    Check();
    Vexar_Events::Instance().OnOptionsChanged.Subscribe(this, Check);
}

void Vexar_CameraSettingsApplier::OnDisable() {
    Vexar_Events::Instance().OnOptionsChanged.Unsubscribe(this);
}

} // namespace highway
