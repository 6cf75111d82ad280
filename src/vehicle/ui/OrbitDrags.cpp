/*
 * Both areas hand the pointer's movement to a camera and do no turning themselves. The player's
 * camera is looked up at each event, so a change of active camera is followed, while the
 * showroom's is found once, at creation.
 */
#include "vehicle/ui/OrbitDrags.h"

#include "engine/scene/Find.h"
#include "vehicle/cameras/Drovik_Camera.h"
#include "vehicle/cameras/Drovik_ShowroomCamera.h"
#include "vehicle/services/Drovik_SceneManager.h"

namespace vehicle {

void Drovik_UI_Drag::OnDrag(const engine::PointerEvent& event) {
    if (const auto& camera = Drovik_SceneManager::Instance().activePlayerCamera) {
        camera->OnDrag(event.delta);
        // Set again by every drag event and cleared only when the drag ends.
        camera->orbitHolding = true;
    }
}

void Drovik_UI_Drag::OnEndDrag(const engine::PointerEvent& /*event*/) {
    if (const auto& camera = Drovik_SceneManager::Instance().activePlayerCamera) {
        camera->orbitHolding = false;
    }
}

void Drovik_UI_MobileDrag::OnCreate() {
    // Inactive objects are included so that a showroom camera which is switched off at this moment
    // is still found.
    showroomCamera = engine::FindComponent<Drovik_ShowroomCamera>(engine::Search::IncludeInactive);
}

void Drovik_UI_MobileDrag::OnDrag(const engine::PointerEvent& event) {
    if (showroomCamera) {
        showroomCamera->OnDrag(event.delta);
    }
}

} // namespace vehicle
