#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// The kind of a chest, and the rarity of a tuning part.
enum class LootRarity { None, Common, Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(LootRarity, None, Common, Rare, Epic, Legendary)

} // namespace game
