/*
 * Connects a slot to the saved tuning: what the service returns for its id goes straight to
 * Change.
 */
#include "game/tuning/ATuningSlot.h"

#include "game/tuning/TuningConfig.h"

namespace game {

void ATuningSlot::Init() {
    if (_tuningService != nullptr) {
        Change(_tuningService->GetAttachmentFor(SlotID()));
    }
}

const std::string& ATuningSlot::SlotID() const {
    return config->id;
}

} // namespace game
