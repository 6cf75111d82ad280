#pragma once

#include "core/binding/ConfigAssetTypedGroup.h"
#include "game/chests/LootRarity.h"
#include "game/idle/UpgradeType.h"

namespace game {

/// What one milestone offers: a chest with some upgrade levels for free, or a better one for a
/// video.
struct ChestData final : core::BindableConfigAsset<ChestData> {
    LootRarity freeReward = LootRarity::None;
    UpgradeType freeUpgradeType = UpgradeType::None;
    int freeUpgradeValue = 0;

    LootRarity rvReward = LootRarity::None;
    UpgradeType rvUpgradeType = UpgradeType::None;
    int rvUpgradeValue = 0;
};
BOOST_DESCRIBE_STRUCT(ChestData, (core::BindableConfigAsset<ChestData>),
                      (freeReward, freeUpgradeType, freeUpgradeValue, rvReward, rvUpgradeType,
                       rvUpgradeValue))

/// The milestones' rows in order. They start over when they run out.
class ChestsConfigAssets final : public core::ConfigAssetTypedGroup<ChestData> {
public:
    static constexpr const char* FILE = "chests";
};

} // namespace game
