#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/tuning/ATuningSlot.h"
#include "game/tuning/UnlockedTuningItem.h"

namespace core {
class ISaveService;
}

namespace engine {
class ParticleSystem;
}

namespace game {

struct CarAttachmentItem {
    std::string slotId;
    engine::Handle<ATuningSlot> slot;
};

/// A car's tuning slots. On its first frame each of them shows its saved variant.
class CarAttachments final : public engine::Component {
public:
    /// Needed by GetLockedPairs.
    void SetSaveService(core::ISaveService& saveService) { _saveService = &saveService; }

    /// Null, with an error, for an unknown id.
    [[nodiscard]] ATuningSlot* Find(const std::string& slotId) const;

    /// The slot's place in `list`; -1 for an unknown id.
    [[nodiscard]] int GetTuningIndex(const std::string& slotId) const;

    [[nodiscard]] std::vector<CarAttachmentItem> GetCarAttachments() const { return list; }

    /// Every variant that the car can unlock, and those of them that the current car lacks.
    [[nodiscard]] std::vector<UnlockedTuningItem> GetAllUnlockablePairs() const;
    [[nodiscard]] std::vector<UnlockedTuningItem> GetLockedPairs() const;

    /// Plays `buyVfx` after its delay.
    void PlayBuyVfx();

    /// For a template: lists the active slots below it.
    void FillContent();

    /// Changes are applied in this order.
    std::vector<CarAttachmentItem> list;

    engine::Handle<engine::ParticleSystem> buyVfx;

    /// In real time.
    float buyVfxDelaySec = 0.9F;

private:
    void OnFirstFrame() override;

    core::ISaveService* _saveService = nullptr;
};

} // namespace game
