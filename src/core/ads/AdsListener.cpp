/*
 * Ties a button to a rewarded video. Enabling probes the connection and sets the button's state; a
 * click asks the service for a video; the service's reward event then pays out. Every listener
 * hears the same service events, so _isTrigger decides whose reward it is.
 */
#include "core/ads/AdsListener.h"

#include "core/ads/InternetChecker.h"
#include "engine/scene/SceneObject.h"

namespace core {

void AdsListener::Construct(IAdsService& adsService, IAnalyticsService& analyticsService) {
    _adsService = adsService;
    _analyticsService = analyticsService;
}

void AdsListener::OnEnable() {
    // A probe left from an earlier enabling could otherwise answer late and overwrite the newer
    // result.
    _internetCheck.Stop();
    _internetCheck = CheckStatus();
}

void AdsListener::OnFirstFrame() {
    // A skipped video must not leave this button waiting for another button's reward.
    _adsService->OnRewardedAdStarting.Subscribe(this, [this] { _isTrigger = false; });
    _adsService->OnRewardReceived.Subscribe(this, &AdsListener::ReceiveReward);
    rvButton->onClick.Subscribe(this, &AdsListener::StartVideo);
}

engine::Task<> AdsListener::CheckStatus() {
    auto probe = InternetChecker::IsConnectedAsync(this);
    // Without a probe address the task is already done, so the button does not flash as offline.
    if (probe.IsRunning()) {
        ShowOnline(false);
    }

    const bool isOnline = co_await probe;
    ShowOnline(isOnline);
}

void AdsListener::ShowOnline(bool isOnline) {
    if (adIcon) {
        adIcon->SetActive(isOnline);
    }
    if (loadingImageObject) {
        loadingImageObject->SetActive(!isOnline);
    }
    rvButton->SetInteractable(isOnline);
}

void AdsListener::StartVideo() {
    if (_adsService->ShowRewardedAd()) {
        // Set only after the call, which raises OnRewardedAdStarting and so clears this flag too.
        _isTrigger = true;
    }
    _analyticsService->AdsStarted(AdsType::rewarded, placementType);
}

void AdsListener::ReceiveReward() {
    if (!_isTrigger) {
        return;
    }

    _isTrigger = false;
    _analyticsService->AdsWatched(AdsType::rewarded, placementType);
    receiveRewardEvent.Invoke();
}

} // namespace core
