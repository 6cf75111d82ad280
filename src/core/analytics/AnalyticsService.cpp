/*
 * Translates game events into named reports with JSON parameters and sends them to the current
 * analytics provider. Init must come first, as it activates the provider. Video events do more
 * than report: CountVideo keeps saved counts per placement, and AdsWatched also keeps a saved
 * total that triggers milestone events. The remaining methods each send a single number whose
 * event or parameter name is built from an index or block name.
 */
#include "core/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include "core/analytics/IAnalyticsProvider.h"
#include "core/library/StringHelper.h"
#include "engine/assets/Config.h"
#include "engine/log/Log.h"

namespace core {

using engine::EnumName;
using engine::Json;

namespace {

constexpr int SESSION_TIMEOUT_SECONDS = 300;
// Must stay in ascending order, because AdsWatched uses a binary search.
constexpr std::array REWARD_ADS_MILESTONES{5, 10, 20, 30, 50, 100};

void Report(std::string_view event, const Json& parameters = Json::Object()) {
    IAnalyticsProvider::Current().ReportEvent(event, parameters);
}

// The parameter's name is chosen by the caller, often with an index in it.
void Report(std::string_view event, std::string_view parameter, int value) {
    Report(event, Json::Object().Set(parameter, value));
}

void ReportVideo(std::string_view event, AdsType type, PlacementType placement,
                 std::string_view result) {
    Report(event, Json::Object()
                      .Set("ad_type", EnumName(type))
                      .Set("placement", EnumName(placement))
                      .Set("result", result));
}

/// A damaged count may stand at the very end of its range.
int OneMore(int count) {
    // The largest int stays as it is, since adding one would overflow.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

/// Counts one more video at the placement, reports its running count and returns it.
int CountVideo(SavableValue<std::vector<RewardPlacementData>>& stored, PlacementType placement,
               std::string_view event) {
    // A copy is changed and stored back in one go by SetValue.
    std::vector<RewardPlacementData> counts = stored.Value();
    const auto entryOf = [&](PlacementType wanted) {
        return std::ranges::find(counts, wanted, &RewardPlacementData::PlacementType);
    };

    // Saved data may lack placements, on a first run all of them. They are added at zero, so the
    // lookup below finds an entry for any listed placement.
    for (const PlacementType known : engine::ENUM_VALUES<PlacementType>) {
        if (entryOf(known) == counts.end()) {
            counts.push_back({known, 0});
        }
    }

    // Taken only after the loop, since push_back may move the entries and leave a reference
    // dangling.
    int& amount = entryOf(placement)->Amount;
    amount = OneMore(amount);
    stored.SetValue(counts);
    Report(event, StringHelper::GetFormattedString(placement, " "), amount);
    return amount;
}

} // namespace

AnalyticsService::AnalyticsService()
    : _settings(engine::LoadConfig<AnalyticsSettings>(AnalyticsSettings::FILE)) {}

void AnalyticsService::Init() {
    // Without a key the provider is not activated, and the first launch is not used up: it is
    // reported once a key is there.
    if (_settings.attributionDevKey.empty()) {
        return;
    }

    IAnalyticsProvider& provider = IAnalyticsProvider::Current();
    provider.StartAttribution(_settings.attributionDevKey);
    // Reads _firstEntry before the block below clears it; the other order would make each launch
    // look like an update.
    provider.Activate({.apiKey = _settings.analyticsApiKey,
                       .logs = true,
                       .dataSending = true,
                       .firstActivationIsUpdate = !_firstEntry.Value(),
                       .sessionTimeoutSeconds = SESSION_TIMEOUT_SECONDS});

    // Comes after Activate, because the journal drops events while it is inactive.
    if (_firstEntry.Value()) {
        _firstEntry.SetValue(false);
        Report("first_app_launch");
        engine::LogInfo("First app launch");
    } else {
        Report("app_launch");
        engine::LogInfo("App launch");
    }
}

void AnalyticsService::TutorialStartStep(int tutorialIndex, int step) {
    // Tutorial 1 at step 3 is sent as "tutorial_1": 3.
    Report("start_step_tutorial", fmt::format("tutorial_{}", tutorialIndex), step);
}

void AnalyticsService::TutorialCompleteStep(std::string_view blockName, int step) {
    // Here the block's name is part of the event name, while the parameter's name is fixed.
    Report(fmt::format("tutorial_complete_{}", blockName), "step_number", step);
}

void AnalyticsService::ConnectionLost(int counter) {
    Report("connection_lost", "connection_lost", counter);
}

void AnalyticsService::AdsStarted(AdsType type, PlacementType placementType) {
    ReportVideo("video_ads_started", type, placementType, "start");

    const int count = CountVideo(_adsRewardLoadedData, placementType, "ad_rewarded_loaded");
    engine::LogInfo("User tap on placement {} {} times", EnumName(placementType), count);
}

void AnalyticsService::AdsAvailable(AdsType type, PlacementType placementType, bool isSuccess) {
    // Availability is only reported; unlike started and watched videos, it changes no saved count.
    ReportVideo("video_ads_available", type, placementType,
                isSuccess ? "success" : "not_available");
}

void AnalyticsService::AdsWatched(AdsType type, PlacementType placementType) {
    ReportVideo("video_ads_watched", type, placementType, "watched");

    const int count = CountVideo(_adsRewardShownData, placementType, "ad_rewarded_shown");
    engine::LogInfo("User took reward {} {} times", EnumName(placementType), count);

    // This total runs across all placements, next to the count for each one above.
    const int total = OneMore(_rewardAdsWatched.Value());
    _rewardAdsWatched.SetValue(total);
    // Only an exact match reports: a total of 10 sends "10th_rewarded", 11 sends nothing.
    if (std::ranges::binary_search(REWARD_ADS_MILESTONES, total)) {
        Report(fmt::format("{}th_rewarded", total));
        engine::LogInfo("The user has watched its {}th rewarded video ", total);
    }
}

void AnalyticsService::CompleteRacing(int carIndex, int raceIndex) {
    // The car goes into the parameter's name and the race into its value: car 2 in race 7 gives
    // "race_2": 7. StartRacing uses the same form, so the two events can be compared.
    Report("complete_racing", fmt::format("race_{}", carIndex), raceIndex);
}

void AnalyticsService::StartRacing(int carIndex, int raceIndex) {
    Report("start_racing", fmt::format("race_{}", carIndex), raceIndex);
}

void AnalyticsService::CarTuningBought(int carIndex, int tuningIndex) {
    // Keyed by car as well: tuning 4 on car 2 gives "tuning_2": 4.
    Report("car_tuning_bought", fmt::format("tuning_{}", carIndex), tuningIndex);
}

void AnalyticsService::IdleGetChest(int carIndex, int chestIndex) {
    Report("idle_get_chest", fmt::format("chest_{}", carIndex), chestIndex);
}

} // namespace core
