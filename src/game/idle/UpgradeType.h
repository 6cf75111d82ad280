/*
 * Lists the kinds of upgrade and describes them to Boost for reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

enum class UpgradeType { None, Stamina, Power, Income, Armor, Handling };
BOOST_DESCRIBE_ENUM(UpgradeType, None, Stamina, Power, Income, Armor, Handling)

} // namespace game
