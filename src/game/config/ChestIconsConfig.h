#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/ui/Sprite.h"
#include "game/chests/LootRarity.h"

namespace game {

/// The name and the pictures of one kind of chest.
struct ChestMappingItem {
    std::string name;
    LootRarity lootRarity = LootRarity::None;
    std::string description;
    engine::Sprite smallIcon;
    engine::Sprite bigIcon;
    engine::Sprite bigIconOpened;
};
BOOST_DESCRIBE_STRUCT(ChestMappingItem, (),
                      (name, lootRarity, description, smallIcon, bigIcon, bigIconOpened))

struct ChestIconsConfig {
    static constexpr const char* FILE = "chest_icons";

    /// An empty item when the rarity has none.
    [[nodiscard]] ChestMappingItem Find(LootRarity type) const {
        const auto item = std::ranges::find(List, type, &ChestMappingItem::lootRarity);
        return item != List.end() ? *item : ChestMappingItem{};
    }

    std::vector<ChestMappingItem> List;
};
BOOST_DESCRIBE_STRUCT(ChestIconsConfig, (), (List))

} // namespace game
