#pragma once

#include <string>
#include <vector>

#include "core/save/ISaveService.h"
#include "game/car/IPlayerCarService.h"
#include "game/chests/TuningLootGroup.h"

namespace game {

/// A tuning variant that a chest holds or might hold.
struct RolledAttachmentItem {
    [[nodiscard]] bool IsPaint() const { return description.find("Paint") != std::string::npos; }

    std::string slotId;
    std::string attachmentId;
    LootRarity rarity = LootRarity::None;

    /// Of a paint.
    engine::Color color{0, 0, 0, 0};
    engine::Sprite icon;
    std::string description;
};

/// Draws a chest's parts from the variants that the current car does not own yet.
class ChestRewardService final : public engine::Owner {
public:
    /// So many draws, each with that chance from 0 to 1.
    struct RarityToRoll {
        int count = 0;
        float probability = 0;
    };

    ChestRewardService(core::ISaveService& saveService, IPlayerCarService& carService,
                       const TuningLootGroup& catalogue);

    /// The parts won, possibly none. Rare parts are never among them: those are the shop's.
    [[nodiscard]] std::vector<RolledAttachmentItem> RollResult(LootRarity rarity) const;

    /// Takes what it draws out of the pool, along with all that has the same description.
    [[nodiscard]] static std::vector<RolledAttachmentItem> RollLoot(
        RarityToRoll rarityConfig, LootRarity targetRarity,
        std::vector<RolledAttachmentItem>& pool);

private:
    [[nodiscard]] std::vector<RolledAttachmentItem> AllVariants() const;
    [[nodiscard]] std::vector<RolledAttachmentItem> Candidates() const;

    core::ISaveService& _saveService;
    IPlayerCarService& _carService;
    const TuningLootGroup& _catalogue;
};

} // namespace game
