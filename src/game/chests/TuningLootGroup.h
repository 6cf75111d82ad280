#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/chests/LootRarity.h"

namespace game {

struct PaintPair {
    std::string id;
    engine::Color color;
};
BOOST_DESCRIBE_STRUCT(PaintPair, (), (id, color))

/// How one tuning variant is shown on a card or a tile.
struct TuningLootConfig {
    std::string id;

    /// Its title. A chest never holds two variants with the same one.
    std::string description;
    LootRarity rarity = LootRarity::None;
    bool IsIconFullFillElement = false;
    engine::Sprite icon;
};
BOOST_DESCRIBE_STRUCT(TuningLootConfig, (), (id, description, rarity, IsIconFullFillElement, icon))

/// The catalogue of every tuning variant.
struct TuningLootGroup {
    static constexpr const char* FILE = "tuning_loot";

    /// Null when there is no such variant.
    [[nodiscard]] const TuningLootConfig* GetItemById(std::string_view id) const;
    [[nodiscard]] const TuningLootConfig* GetPaintById(std::string_view id) const;

    /// All zero when the variant has no colour.
    [[nodiscard]] engine::Color GetPaintColorById(std::string_view id) const;

    /// The parts, then the paints.
    [[nodiscard]] std::vector<TuningLootConfig> CloneAllData() const;

    std::vector<PaintPair> PaintsColor;
    std::vector<TuningLootConfig> Paints;

    /// Everything that is not a paint.
    std::vector<TuningLootConfig> Data;
};
BOOST_DESCRIBE_STRUCT(TuningLootGroup, (), (PaintsColor, Paints, Data))

} // namespace game
