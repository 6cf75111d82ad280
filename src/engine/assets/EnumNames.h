#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace engine {

/// An enumeration whose members are listed beside it:
///
///     enum class LootRarity { Common, Rare };
///     BOOST_DESCRIBE_ENUM(LootRarity, Common, Rare)
///
/// Inside a class the macro is BOOST_DESCRIBE_NESTED_ENUM.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Every member, in the order described.
template <DescribedEnum E>
inline constexpr auto ENUM_VALUES =
    []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array<E, sizeof...(Members)>{Members::value...};
    }(boost::describe::describe_enumerators<E>());

/// The names of ENUM_VALUES, index for index.
template <DescribedEnum E>
inline constexpr auto ENUM_NAMES =
    []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array<std::string_view, sizeof...(Members)>{Members::name...};
    }(boost::describe::describe_enumerators<E>());

/// The member's name as written; empty for a value that is no member.
template <DescribedEnum E>
[[nodiscard]] constexpr std::string_view EnumName(E value) {
    for (std::size_t i = 0; i < ENUM_VALUES<E>.size(); ++i) {
        if (ENUM_VALUES<E>[i] == value) {
            return ENUM_NAMES<E>[i];
        }
    }
    return {};
}

/// The member of exactly that name.
template <DescribedEnum E>
[[nodiscard]] constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : ENUM_VALUES<E>) {
        if (EnumName(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace engine
