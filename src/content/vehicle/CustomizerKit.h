#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "vehicle/customization/Drovik_Customizer.h"

namespace content {

// What a customizer offers, in the order of the loadout's indices. The wheels are those of
// Drovik_ChangableWheels, and there is one siren.
inline constexpr std::array<std::string_view, 4> KIT_SPOILERS{"spoiler_sport", "spoiler_ducktail",
                                                              "spoiler_gt", "spoiler_twin"};
inline constexpr std::array<std::string_view, 4> KIT_DECALS{"icons/flame", "icons/star",
                                                            "icons/bolt", "icons/crown"};
inline constexpr std::array KIT_NEONS{engine::Color::Hex(0x28C8FF), engine::Color::Hex(0xFF3CC8),
                                      engine::Color::Hex(0x50FF46), engine::Color::Hex(0xFF9620)};

/// Gives a car a customizer with all eight managers, and the nitrous that it can unlock. `body`
/// holds the stock model of `carId`. Call it after AddVehicleKit and before AddVehicleLooks.
vehicle::Drovik_Customizer& AddCustomizer(vehicle::Drovik_CarController& car,
                                          engine::SceneObject& body, const std::string& carId,
                                          std::string saveFileName);

} // namespace content
