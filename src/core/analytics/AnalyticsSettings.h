#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace core {

/// assets/config/analytics.json. None of it is ever logged.
struct AnalyticsSettings {
    static constexpr const char* FILE = "analytics";

    /// For the activation before the first scene.
    std::string activationApiKey;

    /// For the activation after consent.
    std::string analyticsApiKey;

    /// Empty switches off attribution, the second activation and the launch event.
    std::string attributionDevKey;
};
BOOST_DESCRIBE_STRUCT(AnalyticsSettings, (), (activationApiKey, analyticsApiKey, attributionDevKey))

} // namespace core
