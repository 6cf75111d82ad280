#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Json.h"

namespace core {

/// Where analytics events go, and who attributes the install.
class IAnalyticsProvider {
public:
    struct Activation {
        std::string apiKey;
        bool logs = false;
        bool dataSending = true;
        bool firstActivationIsUpdate = false;

        /// 0 leaves it to the provider.
        int sessionTimeoutSeconds = 0;
    };

    virtual ~IAnalyticsProvider() = default;

    /// The run's provider.
    [[nodiscard]] static IAnalyticsProvider& Current();

    virtual void StartAttribution(const std::string& developerKey) = 0;

    /// Events are dropped until this is called.
    virtual void Activate(const Activation& activation) = 0;

    /// `parameters` is a flat object. The event is sent before this returns.
    virtual void ReportEvent(std::string_view name, const engine::Json& parameters) = 0;
};

} // namespace core
