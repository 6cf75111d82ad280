/*
 * Declares the component behind IAnalyticsService, together with the store keys and the record
 * type for what it keeps. Events come in through the interface's methods, while a first-entry
 * flag, a watched total and two per-placement lists sit in SavableValue members, each built with
 * its own key. The settings are held by reference, so they must outlive the component.
 */
#pragma once

#include <vector>

#include "core/analytics/AnalyticsSettings.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/save/SavableValue.h"
#include "engine/scene/Component.h"

namespace core {

/// The store keys of the service's counters.
struct AnalyticsKeys {
    // These strings identify values already in the store, so changing one cuts the service off
    // from what was saved under the old key.
    static constexpr const char* FIRST_ENTRY = "First_Entry";
    static constexpr const char* ADS_WATCHED = "Ads_Watched";
    static constexpr const char* ADS_REWARD_LOADED = "Ads_Reward_Loaded";
    static constexpr const char* ADS_REWARD_SHOWN = "Ads_Reward_Shown";
};

/// A running count of videos at one placement.
struct RewardPlacementData {
    core::PlacementType PlacementType = core::PlacementType::none;
    int Amount = 0;
};
// A new field has to be named here too, since code that walks the described members sees only this
// list.
BOOST_DESCRIBE_STRUCT(RewardPlacementData, (), (PlacementType, Amount))

/// The run's IAnalyticsService. It also counts rewarded videos across runs.
class AnalyticsService final : public engine::Component, public IAnalyticsService {
public:
    AnalyticsService();

    void Init() override;
    void TutorialStartStep(int tutorialIndex, int step) override;
    void TutorialCompleteStep(std::string_view blockName, int step) override;
    void ConnectionLost(int counter) override;
    void AdsStarted(AdsType type, PlacementType placementType) override;
    void AdsAvailable(AdsType type, PlacementType placementType, bool isSuccess) override;
    void AdsWatched(AdsType type, PlacementType placementType) override;
    void CompleteRacing(int carIndex, int raceIndex) override;
    void StartRacing(int carIndex, int raceIndex) override;
    void CarTuningBought(int carIndex, int tuningIndex) override;
    void IdleGetChest(int carIndex, int chestIndex) override;

private:
    const AnalyticsSettings& _settings;
    SavableValue<bool> _firstEntry{AnalyticsKeys::FIRST_ENTRY, true};
    SavableValue<int> _rewardAdsWatched{AnalyticsKeys::ADS_WATCHED};
    SavableValue<std::vector<RewardPlacementData>> _adsRewardLoadedData{
        AnalyticsKeys::ADS_REWARD_LOADED};
    SavableValue<std::vector<RewardPlacementData>> _adsRewardShownData{
        AnalyticsKeys::ADS_REWARD_SHOWN};
};

} // namespace core
