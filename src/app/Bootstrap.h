#pragma once

#include "core/ads/IAdsService.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/save/AppSavable.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/scene/Component.h"

namespace app {

/// Runs the boot scene: waits for the player's consent, starts what depends on it, and moves on to
/// the first car's reveal or to the road.
class Bootstrap final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService, core::ISceneService& sceneService,
                   core::IAdsService& adsService, core::IAnalyticsService& analyticsService);

private:
    void OnCreate() override { CheckGDPR(); }
    engine::Task<> CheckGDPR();
    void LoadGame();

    engine::Handle<core::ISaveService> _saveService;
    engine::Handle<core::ISceneService> _sceneService;
    core::AppSavable* _appSavable = nullptr;
    engine::Handle<core::IAnalyticsService> _analyticsService;
    engine::Handle<core::IAdsService> _adsService;
};

} // namespace app
