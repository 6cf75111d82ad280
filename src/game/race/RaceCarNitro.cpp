/*
 * Switches the flame object with every nitro event; without a nitro service it subscribes to
 * nothing and leaves the flame as it is.
 */
#include "game/race/RaceCarNitro.h"

#include "engine/scene/SceneObject.h"
#include "game/race/NitroService.h"

namespace game {

void RaceCarNitro::Construct(NitroService* nitroService) {
    if (nitroService != nullptr) {
        nitroService->Activated.Subscribe(
            this, [this](bool isActive) { fireEffect->SetActive(isActive); });
    }
}

} // namespace game
