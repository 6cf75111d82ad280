/*
 * Switches off the car's reflection probe and switches on its shadow object, skipping whichever is
 * unset.
 */
#include "game/garage/GarageSetup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void GarageSetup::Setup() const {
    if (reflectionProbe) {
        reflectionProbe->SetActive(false);
    }
    if (shadowGO) {
        shadowGO->SetActive(true);
    }
}

} // namespace game
