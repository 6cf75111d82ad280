#pragma once

#include <string>

#include "core/binding/BindableConfigAsset.h"
#include "core/binding/ConfigAssetGroup.h"
#include "engine/ui/Sprite.h"
#include "game/idle/UpgradeType.h"

namespace game {

/// The shop row of one tuning slot. Its `id` is the slot's.
struct TuningItemConfig final : core::BindableConfigAsset<TuningItemConfig> {
    void Parse(const core::SpreadsheetLine& spreadsheetData) override;

    /// Refuses a row that names no upgrade, or whose price would give money rather than take it.
    void AfterRead() const;

    [[nodiscard]] const engine::Sprite& Icon() const { return icon; }
    [[nodiscard]] const engine::Sprite& IconWhite() const { return iconWhite; }

    /// On the shop's button, and on the garage's tab.
    engine::Sprite icon;
    engine::Sprite iconWhite;

    /// On the garage's tab, and on the shop's button.
    std::string title;
    std::string description;

    int price = 0;

    /// The slot that must be bought first, if any, and what the shop says until it is.
    std::string dependenceOnId;
    std::string dependenceDescription;

    /// The upgrade that the purchase raises, and by how many levels.
    UpgradeType upgradeType = UpgradeType::None;
    int upgradeValue = 0;
};
BOOST_DESCRIBE_STRUCT(TuningItemConfig, (core::BindableConfigAsset<TuningItemConfig>),
                      (icon, iconWhite, title, description, price, dependenceOnId,
                       dependenceDescription, upgradeType, upgradeValue))

/// One project's shop rows, in the shop's order.
struct TuningConfig final : core::ConfigAssetGroup<TuningItemConfig> {};

} // namespace game
