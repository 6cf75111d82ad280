#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace game {
class CarAttachments;
}

namespace content {

/// The nodes of a car's model at which its wheels turn.
inline constexpr std::array<std::string_view, 4> WHEEL_HUBS{"WheelFL", "WheelFR", "WheelRL",
                                                            "WheelRR"};

/// The car of a template's key: "dart" for "Cars/dart".
[[nodiscard]] std::string CarOfTemplate(std::string_view key);

/// Builds a car as it leaves the factory below `body`, with nothing to tune.
void AddStockModel(engine::SceneObject& body, const std::string& carId);

/// Builds a project's car below `body` with every variant of its twelve slots, and shows the stock
/// ones. The slots are listed on the top object above `body`.
game::CarAttachments& AddTunableModel(engine::SceneObject& body, const std::string& carId);

/// The dark patch under a car, on a new child of `car`.
engine::SceneObject& AddBlobShadow(engine::SceneObject& car, const std::string& carId);

} // namespace content
