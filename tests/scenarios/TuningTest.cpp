/*
 * Plays the tuning side of the game: buying upgrades in the shop, the tutorials and chests that
 * interrupt it, and fitting parts in the garage. Tests tap the screen as a player would, and write
 * money, miles or owned parts straight into the saved data to reach a situation quickly. They then
 * compare the screen, the parts active on the car and the saved records. Start holds the chests
 * back before a test's own preparation runs, and calling it again shows what outlasts a relaunch.
 */
#include "engine/render/CameraDirector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "game/chests/MilesSystem.h"
#include "game/garage/GarageCamera.h"
#include "game/race/RatingService.h"
#include "game/tuning/CarAttachments.h"
#include "game/tuning/CarTuningService.h"
#include "game/tuning/shop/CardCashPopup.h"
#include "game/tuning/shop/UiTuningButtonsGroup.h"
#include "tests/scenarios/Scenario.h"
#include "ui/popups/PopupLoaders.h"

namespace scenarios {
namespace {

using engine::FindComponent;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A point on the open road, away from the buttons, where a finger can be held down.
constexpr Vec2 ROAD{270, 540};
constexpr int TUNING_TUTORIAL = 2;
constexpr int RACE_TUTORIAL = 3;

class Tuning : public Scenario {
protected:
    /// No milestone comes unless a test asks for one.
    void Start(
        const std::string& scene, const std::function<void()>& prepare = [] {}) {
        // The test's preparation runs after the chests are postponed, so that it can still
        // override that. Both are done as part of the launch, before the scene is waited for.
        Launch(scene, [&] {
            PostponeChests();
            prepare();
        });
        WaitForScene(scene);
    }

    static void SetMoney(float money) {
        // Writing the value tells nobody, so the notification must follow for the shop rows and
        // the tutorials to react to the new sum.
        Money() = money;
        Saved<game::CurrencySavable>().NotifyChanges();
    }

    // Puts the variant on and also records it as owned. These are separate records: a part can be
    // owned without being worn.
    static void Own(const std::string& slot, const std::string& variant) {
        Project().SetTuning(slot, variant);
        Project().AddNewTuning({slot, variant, false});
    }

    static game::CarAttachments& Slots() { return *FindComponent<game::CarAttachments>(); }

    // Looks at the car's own objects and not at the saved record, so it also catches a choice that
    // was stored but not shown.
    static bool Wears(const std::string& variant) {
        return Slots().Object().Descendant(variant).IsActive();
    }

    static std::string LiveCamera() {
        return FindComponent<engine::CameraDirector>()->Live()->Name();
    }

    void CollectFreeCash() {
        ListenUntil("the free cash", [this] { return game->CanTap("GetFreeGardCashButton"); });
        Press("GetFreeGardCashButton");
        game->Step(0.5);
    }
};

// The parameter is the frame rate, so that the timing of the purchase is checked on slow and fast
// displays alike.
class FirstPurchase : public Tuning, public testing::WithParamInterface<int> {};

TEST_P(FirstPurchase, IsTaughtShownCloseUpAndRewarded) {
    // Has to be set before Start, as that already runs the game.
    framesPerSecond = GetParam();
    Start("Idle");
    EXPECT_FALSE(game->CanTap("goTuningButton"));
    EXPECT_FALSE(game->CanTap("goGarageButton"));

    // Holding the road drives until the tutorial is due; the finger is lifted once its popup is
    // up.
    game->Down(ROAD);
    WaitUntil("the mechanic", [] { return !playtest::Popups().empty(); });
    game->Up();
    Press("goTuningButton");

    WaitUntil("the row", [this] { return game->CanTap("buyButton"); });
    // The way out of the shop stays closed until the lesson's purchase has been made.
    EXPECT_FALSE(game->CanTap("goHudButton"));
    const float before = Money();
    Press("buyButton");
    EXPECT_EQ(Money(), before - 80);

    game->Step(0.6);
    EXPECT_EQ(LiveCamera(), "body_paint_camera");
    // The camera has to reach the part first: after 0.6 seconds the effect is not yet playing, and
    // after 1.1 seconds it is. This must hold at every frame rate in the list.
    EXPECT_FALSE(Slots().buyVfx->IsPlaying());
    game->Step(0.5);
    EXPECT_TRUE(Slots().buyVfx->IsPlaying());

    CollectFreeCash();
    const float rewarded = Money();
    EXPECT_GT(rewarded, before - 80);
    // Each step is recorded once and in order, so a repeated or skipped step fails here.
    EXPECT_THAT(StepsOfTutorial(TUNING_TUTORIAL), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr("car_tuning_bought"));

    Press("goHudButton");
    game->Step(0.1);
    EXPECT_EQ(LiveCamera(), "DriveCamera");
    EXPECT_EQ(game->Text("UiTuningBadge/counter"), "1/12");

    Start("Idle");
    EXPECT_EQ(Money(), rewarded);
    // A change of money is what sets off the tutorial, so one is made on purpose to show that it
    // does not come back after the relaunch.
    SetMoney(rewarded + 1);
    game->Step(1);
    EXPECT_THAT(playtest::Popups(), IsEmpty());
    EXPECT_TRUE(game->CanTap("goGarageButton"));
}
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FirstPurchase, testing::Values(20, 30, 60, 144),
                         testing::PrintToStringParamName());

TEST_F(Tuning, TheTutorialEndsEvenIfItsRowIsOutOfReach) {
    // The tutorial teaches the purchase of the paint, which this car already has. The 100 would
    // pay for that row at 80 but not for the next at 600, so there is nothing to buy.
    Start("Idle", [] { Own("body_paint", "body_paint_red"); });
    SetMoney(100);

    Press("goTuningButton");
    CollectFreeCash();
    EXPECT_TRUE(game->CanTap("goHudButton"));
}

TEST_F(Tuning, TheShopSellsOnlyWhatIsAffordableUnblockedAndNotYetBought) {
    Start("Idle", SkipTuningTutorial);
    Press("goTuningButton");
    game->Step(0.5);

    // By price: paint for 80, wheels for 600, an exhaust, and glass that needs the paint.
    const auto& rows = FindComponent<game::UiTuningButtonsGroup>()->buttons;
    const auto spentOnRow = [&](int row) {
        const float before = Money();
        // Touches the row by its place, so that a blocked or unaffordable one gets a real touch
        // too. Rows lie 115 apart: row 2 is at 68 + 230 = 298. The result is the money spent, 0 if
        // the row refused.
        game->Down({68 + 115 * row, 902});
        game->Up();
        game->Step(0.1);
        return before - Money();
    };

    // Half a unit below the price of 80, which must not be rounded up to enough.
    SetMoney(79.5F);
    EXPECT_TRUE(rows[0]->noMoneyState->IsActive());
    EXPECT_EQ(spentOnRow(0), 0);

    SetMoney(10000);
    // The money would do, but the glass is blocked until the paint in row 0 is bought. After that
    // the same touch costs 2000.
    EXPECT_EQ(spentOnRow(3), 0);
    EXPECT_EQ(spentOnRow(0), 80);
    EXPECT_EQ(spentOnRow(0), 0);
    EXPECT_FALSE(rows[3]->blockedState->IsActive());
    EXPECT_EQ(spentOnRow(3), 2000);

    const float miles = Miles().distance;
    EXPECT_EQ(spentOnRow(2), 1200);
    // The money goes at once, but the part appears on the car a little later, within the second
    // that follows.
    EXPECT_FALSE(Wears("exhaust_quad"));
    game->Step(1);
    EXPECT_TRUE(Wears("exhaust_quad"));

    EXPECT_EQ(Project().speed, 1);
    EXPECT_EQ(Project().raceRating, 2);
    EXPECT_EQ(Miles().distance, miles);
    // Paint, glass and exhaust are 3 of the 12 upgrades, which makes 25%.
    EXPECT_EQ(game->Text("UiTuningSlider/counter"), "25%");
}

TEST_F(Tuning, APurchaseThatFailsLeavesTheCarAndTheMoneyAsTheyWere) {
    expectsErrors = true;
    Start("Idle", SkipTuningTutorial);
    SetMoney(1000);

    // A row that names no upgrade; the config reader refuses such a row from a file.
    game::TuningItemConfig row;
    row.id = "body_paint";
    row.price = 80;
    // Calls the service directly, past the shop and the config reader, so that the failure happens
    // inside the purchase itself.
    Service<game::CarTuningService>().Unlock(row.id, row);
    game->Step(1);

    EXPECT_THAT(game->Errors(), Not(IsEmpty()));
    EXPECT_THAT(Project().SelectedTuning, IsEmpty());
    EXPECT_THAT(Project().ownedTuning, IsEmpty());
    // Neither half of the purchase may remain: no part in either record, no money taken and no
    // entry in the journal.
    EXPECT_EQ(Money(), 1000);
    EXPECT_THAT(Journal(), Not(HasSubstr("car_tuning_bought")));
}

TEST_F(Tuning, TheFreeCashPopupPaysEachTimeItIsShown) {
    Start("Idle", SkipTuningTutorial);
    const auto& loader = *FindComponent<ui::AddressablePopupAssetsLoader>();
    // Put where the popup loader keeps its content, so that it is drawn and tapped like any other
    // popup.
    engine::SceneObject& shown =
        engine::Instantiate(engine::LoadTemplate("Popups/CardCashPopup"), loader.content.Get(),
                            &engine::Scenes().ActiveContainer());
    const int gift = shown.Require<game::GetFreeGardCashButton>().moneyToAdd;
    SetMoney(0);

    // One popup, shown twice, as a loader that keeps its popups would.
    for (int showing = 1; showing <= 2; ++showing) {
        shown.Require<game::CardCashPopup>().Show({});
        Press("GetFreeGardCashButton");
        // A second tap on the same showing must not pay again. With a gift of 50 the money is 50
        // after the first showing and 100 after the second.
        game->Tap("GetFreeGardCashButton");
        game->Step(1);
        EXPECT_FALSE(shown.IsActive());
        EXPECT_EQ(Money(), static_cast<float>(showing * gift));
    }
}

/// Each letter is something that falls due: a Chest, the Race tutorial or the Tuning tutorial.
/// A space gives the game a moment before the next.
class FallingDue : public Tuning, public testing::WithParamInterface<std::string> {
protected:
    void MakeDue(char event) {
        if (event == 'C') {
            // A chest at 0 miles is due at once, and the one far away keeps any further chest from
            // turning up during the test.
            Miles().upcomingChests = {0, FAR_AWAY};
        } else if (event == 'R') {
            // Just past the threshold, so that the race tutorial is due without any driving.
            Miles().distance = Service<game::RaceRatingConfig>().unlockRaceMiles + 0.01F;
        } else if (event == 'T') {
            // Enough for the paint at 80, which is what the tuning tutorial waits for.
            SetMoney(100);
        } else {
            game->Step(0.3);
        }
    }

    /// Does whatever the screen asks for, until it has led into a race or asks for nothing more.
    void FollowTheScreen() {
        constexpr const char* ASKED[] = {"GetFreeGardCashButton",
                                         "ChestRewardPopup/claimButton",
                                         "FreeCard/claimButton",
                                         "TuningTutorial/goTuningButton",
                                         "TuningTutorial/UiTuningButton/buyButton",
                                         "clickable"};
        // Reports whether it tapped, so that any_of stops at the first control found and each turn
        // makes one tap at most.
        const auto tapIfThere = [this](const char* name) {
            const bool isThere = game->CanTap(name);
            if (isThere) {
                game->Tap(name);
            }
            return isThere;
        };

        // Sixty turns of half a second bound the wait at about 30 seconds, so a screen that hangs
        // ends in a failed check and not in an endless loop.
        for (int turn = 0; turn < 60 && playtest::Scene() == "Idle"; ++turn) {
            game->Step(0.5);
            // The steps of the tutorial stay recorded after the race, so without the flag the
            // second call would go racing again instead of dealing with what is left.
            const bool isRaceTaught = !StepsOfTutorial(RACE_TUTORIAL).empty() && !_hasRaced;
            if (isRaceTaught && tapIfThere("goRaceButton")) {
                _hasRaced = true;
                WaitForScene("Race");
            } else if (!std::ranges::any_of(ASKED, tapIfThere) &&
                       StepsOfTutorial(TUNING_TUTORIAL).size() == 4) {
                // Leaves the shop when nothing asks for a tap and the four steps of its tutorial
                // are done; before that the way out would cut the lesson short.
                tapIfThere("goHudButton");
            }
        }
    }

private:
    bool _hasRaced = false;
};

TEST_P(FallingDue, ChestsAndTutorialsPlayThroughInAnyOrder) {
    Start("Idle");
    game->Step(1);
    for (const char event : GetParam()) {
        MakeDue(event);
    }

    FollowTheScreen();
    // Fails if the screen got stuck in Idle, whichever order was played.
    ASSERT_EQ(playtest::Scene(), "Race");
    EXPECT_THAT(playtest::Popups(), IsEmpty());

    // What the race tutorial came before is still due afterwards.
    Service<core::ISceneService>().SwitchScene(core::SceneKey::Idle);
    WaitForScene("Idle");
    // Makes an upgrade affordable again and sends the notification, in case the tuning tutorial is
    // still to come.
    SetMoney(Money() + 100);
    FollowTheScreen();

    EXPECT_THAT(playtest::Popups(), IsEmpty());
    EXPECT_THAT(StepsOfTutorial(TUNING_TUTORIAL), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(StepsOfTutorial(RACE_TUTORIAL), ElementsAre(1));
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr("idle_get_chest"));
    EXPECT_TRUE(game->CanTap("goGarageButton"));
}
// All six orders with a pause between the events, then all three at once, then two together and
// the last one later.
INSTANTIATE_TEST_SUITE_P(Orders, FallingDue,
                         testing::Values("C R T", "C T R", "R C T", "R T C", "T C R", "T R C",
                                         "CRT", "CR T"));

class Garage : public Tuning {
protected:
    static engine::Vec3 CameraAngles() {
        return FindComponent<game::GarageCamera>()->Object().EulerAngles();
    }

    void Drag(Vec2 from, Vec2 by) {
        constexpr int MOVES = 10;

        game->Down(from);
        for (int move = 1; move <= MOVES; ++move) {
            // Ten equal moves: a drag by 270 goes 27 at a time. The two seconds after letting go
            // allow the camera or the tabs to come to rest.
            game->Move(from + by * (static_cast<float>(move) / MOVES));
        }
        game->Up();
        game->Step(2);
    }

    /// Scrolls the tabs until this slot's can be reached.
    void OpenTab(const std::string& slot) {
        // The index counts from 0 and the names from 1, and the first name has no number: index 0
        // is "TuningFolderButton" and index 3 is "TuningFolderButton[4]".
        const int number = Slots().GetTuningIndex(slot) + 1;
        const std::string tab = number == 1
                                    ? "TuningFolderButton/tabButton"
                                    : fmt::format("TuningFolderButton[{}]/tabButton", number);

        // Each swipe moves the tabs 60 to the left, for twelve swipes at most, so a tab that
        // cannot be reached fails at the press below.
        for (int swipe = 0; swipe < 12 && !game->CanTap(tab); ++swipe) {
            Drag(game->PointOf("tabButton").value() + Vec2(200, 0), {-60, 0});
        }
        Press(tab);
        game->Step(2);
    }
};

TEST_F(Garage, APartFromAChestLightsTheDotAndOnceEquippedStaysOnTheCar) {
    // The car lacks nothing but this spoiler, so that is what the chest holds.
    Start("Idle", SkipTuningTutorial);
    for (const game::UnlockedTuningItem& pair : Slots().GetAllUnlockablePairs()) {
        if (pair.attachmentId != "spoiler_ducktail") {
            Project().AddNewTuning({pair.slotId, pair.attachmentId, false});
        }
    }
    Project().SetTuning("spoiler", "spoiler_sport");
    EXPECT_FALSE(game->Text("goGarageButton/counter"));

    // Due at once, with every other part already owned, so the contents of the chest are certain.
    Miles().upcomingChests = {0, FAR_AWAY};
    Press("FreeCard/claimButton");
    Press("ChestRewardPopup/claimButton");
    game->Step(1);
    EXPECT_TRUE(game->Text("goGarageButton/counter"));

    Press("goGarageButton");
    WaitForScene("Garage");
    EXPECT_TRUE(Wears("spoiler_sport"));
    OpenTab("spoiler");
    Press("TuningElement[2]/equipButton");
    EXPECT_TRUE(Wears("spoiler_ducktail"));
    EXPECT_FALSE(Wears("spoiler_sport"));

    // Nothing else has saved the record since.
    Start("Idle");
    EXPECT_TRUE(Wears("spoiler_ducktail"));
    // Equipping the part has put out the dot, and that was saved as well.
    EXPECT_FALSE(game->Text("goGarageButton/counter"));

    Press("goGarageButton");
    Press("backToIdleSceneButton");
    WaitForScene("Idle");
    EXPECT_TRUE(Wears("spoiler_ducktail"));

    // Far enough for the race to be open, but short of the next chest, which would get in the way
    // of the button.
    Miles().distance = FAR_AWAY / 2;
    Press("goRaceButton");
    WaitForScene("Race");
    EXPECT_TRUE(Wears("spoiler_ducktail"));
}

TEST_F(Garage, APartFromAChestCanBeWornBeforeItsSlotIsBought) {
    Start("Garage", [] {
        SkipTuningTutorial();
        // Owned but not worn, and its slot not bought, which is how a part from a chest arrives.
        Project().AddNewTuning({"body_paint", "body_paint_sunset"});
    });
    EXPECT_THAT(game->Text("lockTextMesh").value_or(""), HasSubstr("Body paint"));

    // Of the folder's tiles, only that of the part which the car owns answers a touch.
    EXPECT_FALSE(game->CanTap("TuningElement[2]/equipButton"));
    Press("TuningElement/equipButton");
    EXPECT_EQ(Project().SelectedTuning.at("body_paint"), "body_paint_sunset");
    EXPECT_EQ(game->Text("TuningFolderButton/tabButton/title[3]"), "PAINT");

    // Wearing it has bought the slot.
    Press("backToIdleSceneButton");
    WaitForScene("Idle");
    Press("goTuningButton");
    game->Step(0.5);
    // Rows go by price, so the first is the paint, which counts as bought although nothing was
    // paid for it.
    EXPECT_TRUE(FindComponent<game::UiTuningButtonsGroup>()->buttons[0]->boughtState->IsActive());
}

TEST_F(Garage, DraggingOrbitsTheCarUnlessItBeginsOnThePanel) {
    Start("Garage");
    game->Step(2);
    const auto& camera = *FindComponent<game::GarageCamera>();
    const float startYaw = CameraAngles().y;
    EXPECT_NEAR(startYaw, camera.targetX, 1);

    // Begins low on the screen, on the panel, so the camera must not follow although the finger
    // goes on over the car.
    Drag({100, 800}, {300, -500});
    EXPECT_NEAR(CameraAngles().y, startYaw, 0.1);

    Drag({100, 300}, {270, 0});
    // 270 across gives about 90 degrees, a third of a degree for each unit.
    EXPECT_NEAR(CameraAngles().y, startYaw + 90, 10);

    // Far more than the tilt allows, downwards and then upwards, so that the camera stops at each
    // of its limits.
    Drag({270, 150}, {0, 700});
    EXPECT_NEAR(CameraAngles().x, camera.maxYAngle, 1);
    Drag({270, 520}, {0, -500});
    EXPECT_NEAR(CameraAngles().x, camera.minYAngle, 1);

    // A tab's view is reached without unwinding the turns that were dragged.
    Drag({20, 300}, {500, 0});
    Drag({20, 300}, {300, 0});
    game->Tap("tabButton");
    for (int frame = 0; frame < 60; ++frame) {
        game->Step(1.0 / 60);
        // The drags add up to 270 + 500 + 300 = 1070, or about 357 degrees, so the car is seen
        // almost from the start again. Turning back through all of that would leave the 30 degrees
        // allowed, which is why each frame is checked and not just the last.
        ASSERT_NEAR(CameraAngles().y, startYaw, 30);
    }
}

TEST_F(Garage, EachTabTurnsToItsPart) {
    Start("Garage");
    const auto& presets = FindComponent<game::GarageCamera>()->cameraPositions;

    for (const game::CarAttachmentItem& item : Slots().list) {
        SCOPED_TRACE(item.slotId);
        const auto preset = std::ranges::find(presets, item.slot->observeCameraTargetPosition,
                                              &game::CameraPosition::targetPosition);
        // Must come before the preset is read, as a slot without a matching one gives the end of
        // the list.
        ASSERT_NE(preset, presets.end());

        OpenTab(item.slotId);
        // Yaw wraps around, so the difference is taken along the shorter way: 359 and 1 are 2
        // degrees apart, not 358.
        EXPECT_NEAR(engine::DeltaAngle(CameraAngles().y, preset->TargetX), 0, 2);
        EXPECT_NEAR(CameraAngles().x, preset->TargetY, 1);
    }
}

} // namespace
} // namespace scenarios
