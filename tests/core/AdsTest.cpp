/*
 * Plays rewarded videos through a house spot on a canvas and checks what follows from them. The
 * fixture wires the spot, the ad service and the analytics together, and its helpers add reward
 * buttons, press them and run the runtime on. The tests then look at the rewards paid, the clock,
 * the retry times, the buttons' availability, and the journal and stored counters. Most of them
 * call Init on the service themselves, since what happens before it is part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/ads/AdsListener.h"
#include "core/ads/AdsService.h"
#include "core/ads/AdsServiceInstaller.h"
#include "core/ads/HouseSpot.h"
#include "core/analytics/AnalyticsJournal.h"
#include "core/analytics/AnalyticsService.h"
#include "core/analytics/AnalyticsServiceInstaller.h"
#include "engine/assets/Config.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

using engine::AddUi;
using engine::Button;
using engine::PerRun;
using engine::Time;
using testing::ElementsAre;

// Members are destroyed in reverse order, so the temporary folder outlives the runtime that works
// in it.
class Ads : public testing::Test {
protected:
    Ads() {
        // The data folder is opened before the project is built, so that the services find it in
        // place.
        PerRun<engine::DataFolder>().Open(folder.Path());
        engine::Scenes().BuildProject([this] { BuildProject(); });
    }

    void BuildProject() {
        canvas = engine::CreateCanvas("Canvas").Object();
        spot = canvas->Add<HouseSpot>();
        spot->screen = engine::AddRect(*canvas, "screen").Object();
        spot->countdownText = AddUi<engine::Text>(*spot->screen, "countdownText");
        spot->skipButton = AddUi<Button>(*spot->screen, "skipButton");
        spot->closeButton = AddUi<Button>(*spot->screen, "closeButton");

        ads = canvas->Add<AdsService>();
        // The house spot plays the part of the ad network, so no outside service is needed.
        ads->network = spot;
        analytics = canvas->Add<AnalyticsService>();
        canvas->Add<AdsServiceInstaller>().adsService = ads;
        canvas->Add<AnalyticsServiceInstaller>().analyticsService = analytics;
    }

    Button& AddRewardButton(PlacementType placement) {
        auto& button = AddUi<Button>(*canvas, "rvButton");
        engine::BuildWhole([&] {
            auto& listener = button.Object().Add<AdsListener>();
            listener.rvButton = button;
            listener.placementType = placement;
            // Each button records its own placement, so the list shows which button paid and in
            // what order.
            listener.receiveRewardEvent.Subscribe(
                &runtime, [this, placement] { rewards.push_back(placement); });
        });
        runtime.RunFor(0.1);
        return button;
    }

    // Invokes the click directly, so it works even on a button that is not interactable. A failed
    // assertion leaves only this helper, and the calling test goes on.
    void Press(Button& button) {
        ASSERT_TRUE(button.Object().IsActive()) << button.Name();
        button.onClick.Invoke();
        runtime.RunFor(0.1);
    }

    // The close button must have become active once the full duration has run, or the second press
    // fails.
    void WatchVideoOf(Button& button) {
        Press(button);
        runtime.RunFor(HouseSpot::DURATION_SECONDS);
        Press(*spot->closeButton);
    }

    support::TempFolder folder;
    engine::Runtime runtime;
    AdsSettings& settings = engine::EditConfig<AdsSettings>(AdsSettings::FILE);
    engine::Handle<engine::SceneObject> canvas;
    engine::Handle<HouseSpot> spot;
    engine::Handle<AdsService> ads;
    engine::Handle<AnalyticsService> analytics;
    std::vector<PlacementType> rewards;
};

TEST_F(Ads, AButtonPaysOnlyForTheVideoThatItStartedAndThatWasWatched) {
    Button& tooEarly = AddRewardButton(PlacementType::booster_car);
    // Nothing is initialised yet, so this press must neither pay now nor be paid for by a later
    // video.
    Press(tooEarly);

    ads->Init();
    Button& skipped = AddRewardButton(PlacementType::race_lose);
    Press(skipped);
    Press(*spot->skipButton);
    EXPECT_THAT(rewards, ElementsAre());

    // Only the third button pays: the two earlier presses have left no claim on this video.
    WatchVideoOf(AddRewardButton(PlacementType::race_win));
    EXPECT_THAT(rewards, ElementsAre(PlacementType::race_win));

    // Skipping once does not spoil a button; it pays when its video is watched to the end.
    WatchVideoOf(skipped);
    EXPECT_THAT(rewards, ElementsAre(PlacementType::race_win, PlacementType::race_lose));
}

TEST_F(Ads, TheGameStandsStillBehindTheSpotWithItsTimeScaleUntouched) {
    ads->Init();
    Time::SetScale(0.5F);
    Press(AddRewardButton(PlacementType::race_win));

    const double start = Time::Now(engine::Clock::Unscaled);
    runtime.RunFor(3);
    // Even the unscaled clock stands still, although the runtime has run for three seconds and the
    // countdown has moved on.
    EXPECT_EQ(Time::Now(engine::Clock::Unscaled), start);
    EXPECT_EQ(Time::Scale(), 0.5F);
    // Press has already run 0.1 s, so about 3.1 s of the spot are over here.
    EXPECT_EQ(spot->countdownText->text, "2");
    EXPECT_FALSE(spot->closeButton->Object().IsActive());

    Press(*spot->skipButton);
    // The clock moves again within the 0.1 s that Press runs after the skip.
    EXPECT_GT(Time::Now(engine::Clock::Unscaled), start);
    EXPECT_FALSE(spot->screen->IsActive());
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    std::vector<int> failures;
    spot->OnLoadFailed.Subscribe(&runtime,
                                 [&] { failures.push_back(static_cast<int>(Time::Now())); });
    // The configured unit is set aside, to be put back once the retries have been observed.
    const std::string unit = std::exchange(settings.rewardedAd, "");

    ads->Init();
    runtime.RunFor(200);
    // The waits double from 2 to 64 seconds and then stay there: 2, 4, 8, 16, 32, 64, 64.
    EXPECT_THAT(failures, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

    settings.rewardedAd = unit;
    // The next try is due at 254 s, and this runs to just past 260 s.
    runtime.RunFor(60.1);
    ASSERT_TRUE(ads->IsRewardedReady());

    failures.clear();
    settings.rewardedAd = "";
    ads->LoadRewardedAd();
    runtime.RunFor(3);
    // The success has reset the wait: the new load fails at once, and its first retry comes 2
    // seconds later, not 64.
    EXPECT_THAT(failures, ElementsAre(260, 262));
}

TEST_F(Ads, AButtonWorksOnlyWhileTheProbeAddressAnswers) {
    support::LoopbackServer server;
    // The address is changed before each button is added, so the three start out with a dead, a
    // hanging and an answering one.
    settings.probeAddress = server.DeadAddress();
    const Button& down = AddRewardButton(PlacementType::race_win);
    settings.probeAddress = server.HangingAddress();
    const Button& hanging = AddRewardButton(PlacementType::race_win);
    settings.probeAddress = server.Serve("/", "");
    const Button& online = AddRewardButton(PlacementType::race_win);

    // The server answers in real time, which simulated time would not wait for. The other two are
    // checked only after this one has come up.
    EXPECT_TRUE(support::RunInRealTimeUntil([&] { return online.IsInteractable(); }));
    EXPECT_FALSE(down.IsInteractable());
    EXPECT_FALSE(hanging.IsInteractable());
}

TEST_F(Ads, TheJournalAndTheCountersFollowEveryVideo) {
    auto& store = PerRun<engine::Preferences>();
    EXPECT_EQ(store.GetString("Ads_Reward_Loaded"), "[]");

    ads->Init();
    analytics->Init();
    Button& button = AddRewardButton(PlacementType::race_win);
    // Five videos, because the journal has an event of its own for the fifth.
    for (int video = 0; video < 5; ++video) {
        WatchVideoOf(button);
    }
    analytics->StartRacing(0, 1);
    // A second Init has to be logged as a plain launch, not as the first one.
    analytics->Init();

    const std::string journal = folder.Read("analytics.jsonl");
    EXPECT_THAT(journal, testing::StartsWith(R"({"event":"first_app_launch","parameters":{}})"));
    // The raw string begins with a line break, so the first event listed has to match from the
    // start of its line.
    EXPECT_THAT(journal, testing::EndsWith(R"(
{"event":"video_ads_available","parameters":{"ad_type":"rewarded","placement":"none","result":"success"}}
{"event":"video_ads_started","parameters":{"ad_type":"rewarded","placement":"race_win","result":"start"}}
{"event":"ad_rewarded_loaded","parameters":{"race_win":5}}
{"event":"video_ads_watched","parameters":{"ad_type":"rewarded","placement":"race_win","result":"watched"}}
{"event":"ad_rewarded_shown","parameters":{"race_win":5}}
{"event":"5th_rewarded","parameters":{}}
{"event":"start_racing","parameters":{"race_0":1}}
{"event":"app_launch","parameters":{}}
)"));

    EXPECT_EQ(store.GetString("Ads_Watched"), "5");
    // Placement 1 is the one watched five times; placement 0 is listed too, with an amount of 0.
    EXPECT_THAT(store.GetString("Ads_Reward_Shown"),
                testing::StartsWith(R"([{"PlacementType":0,"Amount":0},)"
                                    R"({"PlacementType":1,"Amount":5},)"));
}

TEST_F(Ads, AFullJournalStartsOver) {
    // A journal of exactly the maximum size already counts as full.
    folder.Write("analytics.jsonl", std::string(AnalyticsJournal::MAX_BYTES, '\n'));
    analytics->Init();

    EXPECT_EQ(folder.Read("analytics.jsonl"),
              "{\"event\":\"first_app_launch\",\"parameters\":{}}\n");
    // The full journal is kept whole under another name, and the new one holds only the launch
    // event.
    EXPECT_EQ(folder.Read("analytics.jsonl.old").size(), AnalyticsJournal::MAX_BYTES);
}

} // namespace
} // namespace core
