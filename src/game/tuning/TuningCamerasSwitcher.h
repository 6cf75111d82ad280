#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class VirtualCamera;
} // namespace engine

namespace game {

struct TuningItemConfig;

/// The close-up of one tuning slot.
struct TuningCameraItem {
    [[nodiscard]] const std::string& SlotID() const;

    const TuningItemConfig* config = nullptr;
    engine::Handle<engine::VirtualCamera> camera;
};

/// The close-up cameras of a car, of which one at most is on: that of the part just bought.
class TuningCamerasSwitcher final : public engine::Component {
public:
    /// Leaves them all off when the slot has no camera.
    void TurnOn(std::string_view id);
    void TurnOffAll();

    /// Lists every virtual camera below the car. Their configs remain to be set.
    void FillContent();

    std::vector<TuningCameraItem> cameras;

private:
    void OnFirstFrame() override { TurnOffAll(); }
};

} // namespace game
