#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace core {

/// assets/config/ads.json. None of it is ever logged.
struct AdsSettings {
    static constexpr const char* FILE = "ads";

    std::string sdkKey;

    // The ad units' ids.
    std::string interAd;
    std::string rewardedAd;
    std::string bannerAd;

    /// The pause between interstitials, in seconds.
    float adsTimerOffset = 0;

    /// Reward buttons work only while this answers. Empty counts as online.
    std::string probeAddress;
};
BOOST_DESCRIBE_STRUCT(AdsSettings, (),
                      (sdkKey, interAd, rewardedAd, bannerAd, adsTimerOffset, probeAddress))

} // namespace core
