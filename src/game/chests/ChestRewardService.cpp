/*
 * Works out which tuning parts a chest gives. It lists the variants that the current car's slots
 * accept, drops the owned ones, and fills in title, rarity and icon from the catalogue. Then it
 * draws from that pool, rarity by rarity, and each win shrinks the pool for the draws that follow.
 * Nothing is granted or saved here; the caller does that with the returned list.
 */
#include "game/chests/ChestRewardService.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/helpers/GeneralExtensions.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "game/progress/CarSavable.h"
#include "game/tuning/CarAttachments.h"

namespace game {

namespace {

using Items = std::vector<RolledAttachmentItem>;

// The columns in RollsOf follow this order, so a change here must be made in each of its rows too.
constexpr std::array DRAWN_RARITIES{LootRarity::Common, LootRarity::Epic, LootRarity::Legendary};

/// A chest's draws for each of DRAWN_RARITIES.
using Rolls = std::array<ChestRewardService::RarityToRoll, DRAWN_RARITIES.size()>;

// A Rare chest, for example, makes two certain Common draws, two Epic draws at 20 percent each and
// one Legendary draw at 1 percent. The default row has counts of zero, so it draws nothing.
Rolls RollsOf(LootRarity chest) {
    switch (chest) {
        case LootRarity::Common:
            return {{{1, 1.0F}, {1, 0.05F}, {1, 0.005F}}};
        case LootRarity::Rare:
            return {{{2, 1.0F}, {2, 0.2F}, {1, 0.01F}}};
        case LootRarity::Epic:
            return {{{3, 1.0F}, {3, 1.0F}, {1, 0.025F}}};
        case LootRarity::Legendary:
            return {{{3, 1.0F}, {3, 1.0F}, {3, 1.0F}}};
        default:
            return {};
    }
}

} // namespace

ChestRewardService::ChestRewardService(core::ISaveService& saveService,
                                       IPlayerCarService& carService,
                                       const TuningLootGroup& catalogue)
    : _saveService(saveService), _carService(carService), _catalogue(catalogue) {}

Items ChestRewardService::RollResult(LootRarity rarity) const {
    const Rolls rolls = RollsOf(rarity);
    Items pool = Candidates();
    engine::LogInfo("final count before rolling reward: {}", pool.size());

    Items won;
    for (std::size_t row = 0; row < rolls.size(); ++row) {
        std::ranges::move(RollLoot(rolls[row], DRAWN_RARITIES[row], pool), std::back_inserter(won));
    }

    engine::LogInfo("rolled items from chest: {}", won.size());
    return won;
}

Items ChestRewardService::RollLoot(RarityToRoll rarityConfig, LootRarity targetRarity,
                                   Items& pool) {
    Items won;
    for (int draw = 0; draw < rarityConfig.count; ++draw) {
        // Each draw takes its own chance, so a count of 2 at 0.2 can win twice, once or not at
        // all.
        if (engine::Random().Value() > rarityConfig.probability) {
            continue;
        }

        Items candidates;
        std::ranges::copy_if(pool, std::back_inserter(candidates),
                             [&](const auto& item) { return item.rarity == targetRarity; });
        // A rarity that has run out of variants loses the draw; no other rarity replaces it.
        if (candidates.empty()) {
            continue;
        }

        // The pick comes from the copied candidates and not from the pool, so erasing from the
        // pool does not disturb it.
        const RolledAttachmentItem& pick = core::GeneralExtensions::GetRandom(candidates);
        std::erase_if(pool, [&](const auto& item) { return item.description == pick.description; });
        won.push_back(pick);
    }
    return won;
}

// Needs a car with attachments in the service, since the pointer is used unchecked.
Items ChestRewardService::AllVariants() const {
    Items variants;
    for (const CarAttachmentItem& attachment : _carService.Attachments()->GetCarAttachments()) {
        for (const std::string& id : attachment.slot->GetIds(false)) {
            if (id.find("stock") == std::string::npos) {
                RolledAttachmentItem& variant = variants.emplace_back();
                variant.slotId = attachment.slotId;
                variant.attachmentId = id;
            }
        }
    }
    return variants;
}

Items ChestRewardService::Candidates() const {
    Items candidates = AllVariants();
    engine::LogInfo("all possible attachments for car : {}", candidates.size());

    CarDataItem& car = _saveService.GetData<CarSavable>().Value().CurrentCar();
    std::erase_if(candidates, [&](const RolledAttachmentItem& item) {
        return car.GetTuningItem(item.slotId, item.attachmentId) != nullptr;
    });
    engine::LogInfo("filtered by own attachments for car : {}", candidates.size());

    // A variant that the catalogue lacks keeps the rarity None. RollResult draws no such rarity,
    // so that variant can't be won.
    for (const TuningLootConfig& entry : _catalogue.CloneAllData()) {
        for (RolledAttachmentItem& item : candidates) {
            if (item.attachmentId != entry.id) {
                continue;
            }

            item.description = entry.description;
            item.rarity = entry.rarity;
            item.icon = entry.icon;
            // IsPaint reads the description, so it must be copied before this test.
            if (item.IsPaint()) {
                item.color = _catalogue.GetPaintColorById(entry.id);
            }
        }
    }
    return candidates;
}

} // namespace game
