#pragma once

#include "core/ads/AdsSettings.h"
#include "core/ads/IAdNetwork.h"
#include "core/ads/IAdsService.h"
#include "core/analytics/IAnalyticsService.h"
#include "engine/scene/Component.h"

namespace core {

/// The run's IAdsService: loads ads from a network and retries failed loads ever more slowly.
class AdsService final : public engine::Component, public IAdsService {
public:
    AdsService();
    void Construct(IAnalyticsService& analyticsService) { _analyticsService = analyticsService; }

    void Init() override;
    [[nodiscard]] bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    [[nodiscard]] bool IsRewardedReady() const override;
    bool ShowRewardedAd() override;

    void LoadInterstitial();
    void LoadRewardedAd();
    void InitializeBannerAds();

    engine::Handle<IAdNetwork> network;

private:
    void OnNetworkInitialized();
    void OnLoadFailed(AdsType type);
    void OnHidden(AdsType type);
    void Load(AdsType type);
    [[nodiscard]] bool ReportAvailability(AdsType type);

    /// The kind's failed loads in a row.
    [[nodiscard]] int& LoadAttempt(AdsType type);

    const AdsSettings& _settings;
    int _interstitialLoadAttempt = 0;
    int _rewardedLoadAttempt = 0;
    float _adsTimer = 0;
    engine::Handle<IAnalyticsService> _analyticsService;
};

} // namespace core
