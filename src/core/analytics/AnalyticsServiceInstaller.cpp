/*
 * Binds IAnalyticsService to the component in the analyticsService handle, which must be set
 * beforehand.
 */
#include "core/analytics/AnalyticsServiceInstaller.h"

#include "core/analytics/AnalyticsService.h"

namespace core {

void AnalyticsServiceInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<IAnalyticsService>(*analyticsService);
}

} // namespace core
