/*
 * Tells whether a paint stands for the factory colours, and lets a manager write its own choices
 * into the loadout.
 */
#include "vehicle/customization/Drovik_CustomizationLoadout.h"

#include "vehicle/customization/Drovik_UpgradeComponent.h"

namespace vehicle {

namespace {

constexpr float SAME_COLOR_DISTANCE_SQUARED = 1e-10F;

} // namespace

bool IsUnpainted(engine::Color paint) {
    const engine::Vec4 difference{paint.r - UNPAINTED.r, paint.g - UNPAINTED.g,
                                  paint.b - UNPAINTED.b, paint.a - UNPAINTED.a};
    // Alpha counts as well: opaque white differs from UNPAINTED by 1 and is therefore a real
    // paint.
    return glm::dot(difference, difference) < SAME_COLOR_DISTANCE_SQUARED;
}

void Drovik_CustomizationLoadout::UpdateLoadout(const Drovik_UpgradeComponent& component) {
    component.WriteTo(*this);
}

} // namespace vehicle
