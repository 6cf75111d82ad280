#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// Areas of the screen in which a drag turns a camera round the car.
namespace vehicle {

class Drovik_ShowroomCamera;

/// For the player's camera.
class Drovik_UI_Drag final : public engine::Component,
                             public engine::IPointerHandler,
                             public engine::IDragHandler {
private:
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};

/// For the showroom's.
class Drovik_UI_MobileDrag final : public engine::Component,
                                   public engine::IPointerHandler,
                                   public engine::IDragHandler {
public:
    engine::Handle<Drovik_ShowroomCamera> showroomCamera;

private:
    void OnCreate() override;
    void OnDrag(const engine::PointerEvent& event) override;
};

} // namespace vehicle
