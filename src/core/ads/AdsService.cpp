/*
 * Keeps an interstitial and a rewarded video on hand. The first loads start when the network
 * reports that it is initialized; after that, showing an ad, hiding it or failing to display it
 * requests the next one. Failed loads are retried after a growing delay. Rewards are passed on
 * from the network to this service's own event.
 */
#include "core/ads/AdsService.h"

#include <limits>

#include "engine/assets/Config.h"
#include "engine/async/Wait.h"

namespace core {
namespace {

// Also bounds the shift in OnLoadFailed, however long the network stays away.
constexpr int MAX_RETRY_DOUBLINGS = 6;

} // namespace

AdsService::AdsService() : _settings(engine::LoadConfig<AdsSettings>(AdsSettings::FILE)) {}

void AdsService::Init() {
    // Subscribed first, because a network may answer within Initialize, as HouseSpot does.
    network->OnInitialized.Subscribe(this, &AdsService::OnNetworkInitialized);
    network->Initialize({.sdkKey = _settings.sdkKey, .hasUserConsent = true, .doNotSell = false});
    _adsTimer = _settings.adsTimerOffset;
}

void AdsService::OnNetworkInitialized() {
    // A success ends the row of failures, so the next failure starts again from the shortest
    // delay.
    network->OnLoaded.Subscribe(this, [this](AdsType type) { LoadAttempt(type) = 0; });
    network->OnLoadFailed.Subscribe(this, &AdsService::OnLoadFailed);
    // An ad that could not be displayed is replaced just like one that was closed.
    network->OnDisplayFailed.Subscribe(this, &AdsService::OnHidden);
    network->OnHidden.Subscribe(this, &AdsService::OnHidden);
    network->OnRewardReceived.Subscribe(this, [this] { OnRewardReceived.Invoke(); });

    LoadInterstitial();
    LoadRewardedAd();
}

bool AdsService::IsInterstitialReady() const {
    return network->IsReady(AdsType::interstitial);
}

void AdsService::ShowInterstitial() {
    if (_adsTimer > 0 || !ReportAvailability(AdsType::interstitial)) {
        return;
    }

    _analyticsService->AdsStarted(AdsType::interstitial, PlacementType::none);
    _adsTimer = std::numeric_limits<float>::infinity();
    network->Show(AdsType::interstitial);
    LoadInterstitial();
}

bool AdsService::IsRewardedReady() const {
    return network->IsReady(AdsType::rewarded);
}

bool AdsService::ShowRewardedAd() {
    if (!ReportAvailability(AdsType::rewarded)) {
        return false;
    }

    // Must come before Show, so that listeners drop old claims before this video can bring a
    // reward.
    OnRewardedAdStarting.Invoke();
    network->Show(AdsType::rewarded);
    _adsTimer = _settings.adsTimerOffset;
    LoadRewardedAd();
    return true;
}

void AdsService::LoadInterstitial() {
    network->Load(AdsType::interstitial, _settings.interAd);
}

void AdsService::LoadRewardedAd() {
    network->Load(AdsType::rewarded, _settings.rewardedAd);
}

void AdsService::InitializeBannerAds() {
    network->ShowBanner(_settings.bannerAd);
}

void AdsService::OnLoadFailed(AdsType type) {
    const int failures = ++LoadAttempt(type);
    // The first failure waits 2 seconds, the third 8, and the sixth and later ones 64.
    const auto seconds = static_cast<float>(1 << std::min(failures, MAX_RETRY_DOUBLINGS));
    engine::CallAfter(this, seconds, [this, type] { Load(type); });
}

void AdsService::OnHidden(AdsType type) {
    if (type == AdsType::interstitial) {
        _adsTimer = _settings.adsTimerOffset;
    }
    Load(type);
}

void AdsService::Load(AdsType type) {
    if (type == AdsType::rewarded) {
        LoadRewardedAd();
    } else {
        LoadInterstitial();
    }
}

bool AdsService::ReportAvailability(AdsType type) {
    // Reported on either outcome, so refused requests are counted too.
    const bool isReady = network->IsReady(type);
    _analyticsService->AdsAvailable(type, PlacementType::none, isReady);
    return isReady;
}

int& AdsService::LoadAttempt(AdsType type) {
    // Returned by reference so that callers can raise or reset the count in place.
    return type == AdsType::rewarded ? _rewardedLoadAttempt : _interstitialLoadAttempt;
}

} // namespace core
