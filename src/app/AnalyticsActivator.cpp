/*
 * Loads the analytics settings file and activates the current provider with its key, ahead of the
 * separate Init call that waits for consent.
 */
#include "app/AnalyticsActivator.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/analytics/IAnalyticsProvider.h"
#include "engine/assets/Config.h"

namespace app {

void AnalyticsActivator::Activate() {
    const auto& settings =
        engine::LoadConfig<core::AnalyticsSettings>(core::AnalyticsSettings::FILE);

    core::IAnalyticsProvider::Current().Activate(
        {.apiKey = settings.activationApiKey, .firstActivationIsUpdate = false});
}

} // namespace app
