#pragma once

#include "engine/scene/Event.h"

namespace core {

/// Keeps an ad of each kind loaded and shows it on request. A reward button uses AdsListener.
class IAdsService : public virtual engine::Owner {
public:
    /// Only once the player has given consent.
    virtual void Init() = 0;

    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    [[nodiscard]] virtual bool IsRewardedReady() const = 0;

    /// False when no video was ready.
    virtual bool ShowRewardedAd() = 0;

    /// A rewarded video is about to be shown; the next reward is for this one.
    engine::Event<> OnRewardedAdStarting;
    engine::Event<> OnRewardReceived;
};

} // namespace core
