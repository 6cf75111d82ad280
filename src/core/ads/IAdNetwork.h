#pragma once

#include <string>

#include "core/ads/AdTypes.h"
#include "engine/scene/Event.h"

namespace core {

/// A source of ads, behind AdsService. Its notifications arrive on the main thread.
class IAdNetwork : public virtual engine::Owner {
public:
    struct Options {
        std::string sdkKey;
        bool hasUserConsent = false;
        bool doNotSell = true;
    };

    virtual void Initialize(const Options& options) = 0;

    /// Answered by OnLoaded or OnLoadFailed.
    virtual void Load(AdsType type, const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsReady(AdsType type) const = 0;

    /// Answered by OnDisplayFailed, or by OnDisplayed and later OnHidden.
    virtual void Show(AdsType type) = 0;

    /// At the bottom centre, on a transparent background.
    virtual void ShowBanner(const std::string& unit) = 0;

    engine::Event<> OnInitialized;
    engine::Event<AdsType> OnLoaded;
    engine::Event<AdsType> OnLoadFailed;
    engine::Event<AdsType> OnDisplayed;
    engine::Event<AdsType> OnDisplayFailed;
    engine::Event<AdsType> OnHidden;

    /// Once for each rewarded video that was watched to its end.
    engine::Event<> OnRewardReceived;
};

} // namespace core
