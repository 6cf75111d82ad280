#pragma once

#include "core/ads/IAdsService.h"
#include "core/analytics/IAnalyticsService.h"
#include "engine/async/Task.h"
#include "engine/ui/Button.h"

namespace core {

/// Makes a button offer a reward for a video. The button works only while the device is online,
/// which is probed whenever the listener is enabled.
class AdsListener final : public engine::Component {
public:
    void Construct(IAdsService& adsService, IAnalyticsService& analyticsService);

    engine::Handle<engine::Button> rvButton;
    PlacementType placementType = PlacementType::none;

    /// The grant: raised once when a video that this button started has been watched.
    engine::Event<> receiveRewardEvent;

    /// Optional: shown while offline.
    engine::Handle<engine::SceneObject> loadingImageObject;

    /// Optional: shown while online.
    engine::Handle<engine::SceneObject> adIcon;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    engine::Task<> CheckStatus();
    void ShowOnline(bool isOnline);
    void StartVideo();
    void ReceiveReward();

    engine::Task<> _internetCheck;

    /// The latest video is this button's and has not paid out.
    bool _isTrigger = false;

    engine::Handle<IAdsService> _adsService;
    engine::Handle<IAnalyticsService> _analyticsService;
};

} // namespace core
