/*
 * One component copies the main camera's rotation, which keeps its text parallel to the view
 * instead of aimed at the camera's position; the other fills in its text whenever it is enabled.
 */
#include "vehicle/ui/KitLabels.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace vehicle {

void Drovik_UI_3DText::OnLateFrame() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        Object().SetRotation(camera->Object().Rotation());
    }
}

void Drovik_UI_CreditsText::OnEnable() {
    if (auto* label = Object().Get<engine::Text>()) {
        label->text = fmt::format("Drovik vehicle kit {}\nMade for Milepost\nby the Milepost team",
                                  Drovik_Version::version);
    }
}

} // namespace vehicle
