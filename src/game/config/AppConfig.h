#pragma once

#include <boost/describe/class.hpp>

namespace game {

/// A config file that holds one record: {"data": {...}}.
template <class T>
struct ConfigAssetWrapper {
    T data{};

    BOOST_DESCRIBE_CLASS(ConfigAssetWrapper, (), (data), (), ())
};

struct AppConfig {
    /// Whether a milestone opens the claim popup. Without it the milestone is only counted.
    bool canShowMilesPopup = true;
};
BOOST_DESCRIBE_STRUCT(AppConfig, (), (canShowMilesPopup))

struct AppConfigAsset : ConfigAssetWrapper<AppConfig> {
    static constexpr const char* FILE = "app";
};
BOOST_DESCRIBE_STRUCT(AppConfigAsset, (ConfigAssetWrapper<AppConfig>), ())

} // namespace game
