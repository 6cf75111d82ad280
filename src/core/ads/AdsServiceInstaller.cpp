/*
 * Offers the assigned adsService, which must be set, through its interface.
 */
#include "core/ads/AdsServiceInstaller.h"

#include "core/ads/AdsService.h"

namespace core {

void AdsServiceInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<IAdsService>(*adsService);
}

} // namespace core
