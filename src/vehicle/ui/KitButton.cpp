/*
 * Passes clicks on the object's Button to OnClick. The subscription is made once, at creation, so
 * whether the widget is enabled is tested at each click.
 */
#include "vehicle/ui/KitButton.h"

#include "engine/ui/Button.h"
#include "vehicle/services/Drovik_SceneManager.h"

namespace vehicle {

Drovik_CarController* PlayerVehicle() {
    return Drovik_SceneManager::Instance().activePlayerVehicle.Get();
}

void KitButton::OnCreate() {
    if (auto* button = Object().Get<engine::Button>()) {
        button->onClick.Subscribe(this, [this] {
            if (IsEnabled()) {
                OnClick();
            }
        });
    }
}

} // namespace vehicle
