/*
 * Plays the showroom demo through its own controls, tapping and dragging them by name, and
 * compares the texts, the car's loadout, the money, the sound and the cameras with what is
 * expected. The fixture walks the screens in order: Start reaches the main menu, StartRun goes on
 * from there to a loaded road, and WaitForGo waits until the race is on. Helpers that read the
 * player's car in a run need that road to be loaded. A second launch inside a test checks what was
 * saved by the first.
 */
#include "core/audio/ButtonWithSound.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "highway/audio/Vexar_SoundtrackManager.h"
#include "highway/camera/Vexar_Camera.h"
#include "highway/effects/Vexar_RandomizeColorOnEnable.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"
#include "highway/profile/Vexar_API.h"
#include "highway/road/Vexar_PathManager.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "showroom/menu/Vexar_Camera_Showroom.h"
#include "showroom/menu/Vexar_MainMenuManager.h"
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"
#include "showroom/widgets/SmallWidgets.h"
#include "tests/scenarios/Scenario.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/ui/CustomizationButtons.h"

namespace scenarios {
namespace {

using engine::PerRun;
using engine::Vec2;
using highway::Vexar_API;
using highway::Vexar_GamePlayManager;
using showroom::Vexar_MainMenuManager;
using testing::HasSubstr;
using vehicle::NOTHING_CHOSEN;

class ShowroomDemo : public Scenario {
protected:
    /// As far as the main menu.
    void Start() {
        LaunchDemo("showroom");
        game->Step(1.5);
        // A player who has already given a name is not asked again, so the same helper serves the
        // first launch and the later ones of a test.
        if (game->CanTap("enterButton")) {
            Press("enterButton");
        }
    }

    void PressAll(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Press(name);
        }
        // Gives the last press a tenth of a second to take effect before the caller checks
        // anything.
        game->Step(0.1);
    }

    // Expects the main menu and takes the car that is selected there. It returns as soon as the
    // throttle can be tapped, while the countdown may still be running; a test that needs the car
    // to move calls WaitForGo next.
    void StartRun(const char* road, const char* mode) {
        PressAll({"raceButton", "selectCarButton", road, mode});
        WaitUntil("the HUD", [this] { return game->CanTap("throttleButton"); });
    }

    void WaitForGo() {
        WaitUntil("the start", [] { return Vexar_GamePlayManager::Instance()->gameStarted; });
    }

    // The finger stays down while the game runs for the given time, which is what makes it a hold
    // and not a tap.
    void Hold(const char* control, double seconds) {
        game->Down(game->PointOf(control).value());
        game->Step(seconds);
        game->Up();
    }

    // Moves in two parts, so {-200, 0} passes through -100 on the way. No time is stepped between
    // touching and letting go.
    void Drag(const char* control, Vec2 offset) {
        game->Step(0.5);
        const Vec2 start = game->PointOf(control).value();
        game->Down(start);
        game->Move(start + offset / 2.0F);
        game->Move(start + offset);
        game->Up();
    }

    /// Flat out along the lane of the oncoming traffic, until the car is wrecked.
    void CrashOut() {
        // Each turn holds a control for 0.25 seconds, so 400 turns allow 100 seconds of driving.
        // The assertion leaves this helper but not the test that called it.
        for (int tries = 0; !Player().crashed; ++tries) {
            ASSERT_LT(tries, 400) << "The car never crashed";
            const bool isOnWrongSide = RoadOffset() < -0.8F;
            // Steers left once the car does at least 60 and is not yet 0.8 left of the path;
            // otherwise it accelerates. At speed 50 it holds the throttle wherever it is; at 80
            // with an offset of -0.5 it steers.
            Hold(isOnWrongSide || Player().speed < 60 ? "throttleButton" : "leftButton", 0.25);
        }
    }

    // The label must begin with a number, as std::stoi throws otherwise; it drops the decimals and
    // whatever text follows.
    [[nodiscard]] int Number(const char* label) const {
        return std::stoi(game->Text(label).value());
    }

    static highway::Vexar_Player& Player() { return *Vexar_GamePlayManager::Instance()->player; }

    // Sideways distance from the nearest point of the path, negative to the left: a car at x = 3
    // beside a path point at x = 4 gives -1.
    static float RoadOffset() {
        const engine::Vec3 car = Player().Object().Position();
        return car.x - highway::Vexar_PathManager::Instance().FindClosestPointOnPath(car).x;
    }

    // Looks the car up at each call, so that after a relaunch it reads the car that is there now.
    static const vehicle::Drovik_CustomizationLoadout& Loadout() {
        return vehicle::PlayerVehicle()->Customizer()->loadout;
    }

    static engine::AudioSource& Music() {
        return highway::Vexar_SoundtrackManager::Instance()->SoundtrackSource();
    }
};

TEST_F(ShowroomDemo, ANewPlayerNamesThemselvesAndBuysTheCarThatTheyCanAfford) {
    LaunchDemo("showroom");
    game->Step(1.5);
    Press("playerNameInputField");
    // Twenty backspaces empty the field of the name it holds before the new one is typed; the
    // order of the two posts matters.
    for (std::string keys : {std::string(20, '\b'), std::string("Ada")}) {
        PerRun<engine::Input>().Post(engine::input_events::Typing{std::move(keys)});
    }
    Press("enterButton");
    EXPECT_EQ(game->Text("descText"), "Welcome Ada!");

    PressAll({"raceButton", "previousButton"});
    EXPECT_EQ(game->Text("vehicleNameText"), "Halo");
    Press("buyCarButton");
    // The new player has 10000, so this car costs 100000.
    EXPECT_EQ(game->Text("descText"), "You have to earn 90000 more money to buy this vehicle");
    EXPECT_FALSE(game->CanTap("selectCarButton"));

    // Leaving puts the selected car back, so that the shop never gets one that is not owned.
    PressAll({"backButton", "raceButton"});
    EXPECT_EQ(game->Text("vehicleNameText"), "Pebble");
    PressAll({"nextButton", "buyCarButton", "selectCarButton"});

    // Launched without Start, as the name is stored and the menu must come up without asking. The
    // money left shows that the second car cost 4000 of the 10000.
    LaunchDemo("showroom");
    Press("raceButton");
    EXPECT_EQ(game->Text("playerName"), "Ada");
    EXPECT_EQ(game->Text("currency"), "$ 6000");
    EXPECT_EQ(game->Text("vehicleNameText"), "Dart");
}

TEST_F(ShowroomDemo, OnlyWhatIsPaidForStaysOnTheCar) {
    using Color = vehicle::Drovik_UI_Color;
    Start();
    // Leaving with unpaid items brings up the warning, and the wheels stay on the car until the
    // cart is cleared.
    PressAll({"customizeButton", "paintRed", "wheelsTab", "wheels_dish", "backButton"});
    EXPECT_THAT(game->Text("descText").value(), HasSubstr("You've left items in your cart"));
    EXPECT_NE(Loadout().wheel, NOTHING_CHOSEN);

    PressAll({"clearCartButton"});
    EXPECT_FALSE(game->CanTap("purchaseCartButton"));
    EXPECT_EQ(Loadout().wheel, NOTHING_CHOSEN);

    // The wheels are taken out again, blue replaces red, and an upgrade counts once.
    PressAll({"wheels_dish", "removeButton", "paintTab", "paintRed", "paintBlue", "upgradesTab",
              "engineUpgrade", "engineUpgrade"});
    EXPECT_EQ(game->Text("purchaseCartButton/label"), "Purchase For\n$ 1000");
    PressAll({"purchaseCartButton"});
    // The button now shows the price of the next level, not of the one just bought.
    EXPECT_EQ(game->Text("engineUpgrade/price"), "$1000");

    // What is paid for on the spot is saved without the spoiler that is only being tried on.
    PressAll({"spoilerTab", "spoiler_gt", "upgradesTab", "brakeUpgrade", "neonTab"});
    PressAll({"neon1"});
    EXPECT_EQ(Loadout().neonIndex, NOTHING_CHOSEN) << "The first tap only unlocks it";
    PressAll({"neon1"});

    Start();
    // The cart took 1000 of the 10000, and the brakes and the neon, paid for on the spot, took
    // 1400 more: 10000 - 1000 - 1400 = 7600.
    EXPECT_EQ(game->Text("currency"), "$ 7600");
    EXPECT_EQ(Loadout().paint, Color::ColorOf(Color::PickedColor::Blue));
    EXPECT_EQ(Loadout().wheel, NOTHING_CHOSEN);
    EXPECT_EQ(Loadout().spoiler, NOTHING_CHOSEN);
    EXPECT_EQ(Loadout().engineLevel, 1);
    EXPECT_EQ(Loadout().brakeLevel, 1);
    EXPECT_EQ(Loadout().neonIndex, 1);

    PressAll({"customizeButton", "paintBlue"});
    EXPECT_FALSE(game->CanTap("purchaseCartButton")) << "An owned paint was sold again";
}

TEST_F(ShowroomDemo, EveryLevelIsChargedAndNothingIsSoldOnCredit) {
    Start();
    // The decals are still locked, so this tap leaves the front of the car bare. The same tap
    // works below, after the unlocker has been paid for.
    PressAll({"customizeButton", "decalsTab", "decal0"});
    EXPECT_EQ(Loadout().decalIndexFront, NOTHING_CHOSEN);
    PressAll({"unlockerButton", "purchaseCartButton", "decal0"});
    EXPECT_EQ(Loadout().decalIndexFront, 0);
    // Empties the cart, so that the purchases in the loop charge for the speed levels alone.
    PressAll({"clearCartButton", "upgradesTab"});

    for (int level = 0; level < 5; ++level) {
        PressAll({"speedUpgrade", "purchaseCartButton"});
    }
    // Level 5 is the last, so a sixth press puts nothing in the cart and there is nothing to
    // purchase.
    PressAll({"speedUpgrade"});
    EXPECT_FALSE(game->CanTap("purchaseCartButton"));
    EXPECT_EQ(Loadout().speedLevel, 5);
    // The unlocker cost 1500 and the five levels 7500, each 500 dearer than the one before, which
    // leaves 1000.
    EXPECT_EQ(Vexar_API::GetCurrency(), 10000 - 1500 - (500 + 1000 + 1500 + 2000 + 2500));

    // Two levels take 800 of the remaining 1000. The third costs 400 with 200 in hand, hence the
    // 200 that the message asks for.
    PressAll({"brakeUpgrade", "brakeUpgrade", "brakeUpgrade"});
    EXPECT_EQ(game->Text("descText"), "200 More Money Needed To Purchase This Item!");

    PressAll({"engineUpgrade", "purchaseCartButton"});
    // The engine upgrade is still waiting in the cart, which shows that the purchase was refused;
    // the money below is unchanged as well.
    EXPECT_TRUE(game->CanTap("purchaseCartButton"));
    EXPECT_EQ(Loadout().brakeLevel, 2);
    EXPECT_EQ(Vexar_API::GetCurrency(), 200);
}

TEST_F(ShowroomDemo, ARunEndsInACrashAndPaysWhatItsResultsCountUpTo) {
    Start();
    EXPECT_EQ(Music().clip.Name(), "music_showroom");
    StartRun("nightButton", "twoWayButton");
    game->Step(0.5);
    EXPECT_EQ(game->Text("countdown"), "3");
    EXPECT_EQ(Music().clip.Name(), "music_driving");

    WaitForGo();
    Hold("throttleButton", 4);
    EXPECT_GT(Number("Hud/speed"), 70);
    EXPECT_GT(Number("Hud/score"), 0);
    EXPECT_NE(game->Text("Hud/distance"), "0.00");

    CrashOut();
    WaitUntil("the results", [this] { return game->Text("totalMoney").has_value(); });
    // Read as soon as the label appears, before the count has begun to rise from zero. The five
    // seconds after it let the count finish.
    EXPECT_EQ(Number("totalMoney"), 0);
    game->Step(5);
    const int earned = Number("totalMoney");
    const int score = static_cast<int>(Player().score);
    EXPECT_GT(earned, 0);
    // The label and the cast may round the score differently, so one point of difference is
    // allowed.
    EXPECT_NEAR(Number("totalScore"), score, 1);

    Press("mainMenuButton");
    WaitForScene("Showroom");
    game->Step(0.1);
    EXPECT_EQ(Music().clip.Name(), "music_showroom");

    Start();
    // Stops at the choice of mode, where the notes show the best scores. The race was run in
    // two-way mode, so the one-way score must still be 0.
    PressAll({"raceButton", "selectCarButton", "dayButton"});
    EXPECT_EQ(game->Text("currency"), fmt::format("$ {}", 10000 + earned));
    EXPECT_EQ(game->Text("twoWayButton/note"), fmt::format("BEST SCORE\n{}", score));
    EXPECT_EQ(game->Text("oneWayButton/note"), "BEST SCORE\n0");
}

TEST_F(ShowroomDemo, TheCameraButtonCyclesThreeViews) {
    Start();
    StartRun("dayButton", "oneWayButton");

    std::vector<engine::Vec3> views;
    // Three views but four rounds: after three taps the fourth sample must match the first.
    for (int view = 0; view < 4; ++view) {
        game->Step(0.8);
        // Measured from the car, so that its own movement along the road does not count as a
        // change of view.
        views.push_back(engine::Camera::Main()->Object().Position() - Player().Object().Position());
        game->Tap("cameraButton");
    }

    EXPECT_GT(views[0].y, views[1].y + 2);
    // A negative x puts the camera to the left of the car, on the side where the middle of the
    // road lies.
    EXPECT_LT(views[1].x, -1) << "The second view keeps to the middle of the road";
    EXPECT_NEAR(views[2].x, 0, 0.5);
    EXPECT_NEAR(views[3].y, views[0].y, 0.1);
}

TEST_F(ShowroomDemo, ATimeAttackCountsDownAndABombEndsTheRunWhenItIsSpent) {
    Start();
    StartRun("dayButton", "timeAttackButton");
    WaitForGo();
    Hold("throttleButton", 2);
    EXPECT_EQ(Number("timeLeft"), 97);
    EXPECT_FALSE(Player().bombTriggered);

    PressAll({"pauseButton", "mainMenuButton"});
    StartRun("dayButton", "bombButton");
    WaitForGo();
    game->Step(0.1);
    EXPECT_TRUE(Player().bombTriggered);
    // An empty result means that the label is not on the screen: this mode has no clock.
    EXPECT_FALSE(game->Text("timeLeft"));

    // Spends the bomb directly instead of driving until it runs out.
    Player().bombHealth = 0;
    Press("Results/restartButton");
    WaitUntil("the next run", [this] { return game->Text("countdown") == "3"; });
}

TEST_F(ShowroomDemo, EachOptionTakesEffectDuringAPauseAndIsKept) {
    // Done before the launch, so that the quality picked in the menu is the one that counts.
    options.quality.reset();
    Start();
    StartRun("dayButton", "oneWayButton");
    WaitForGo();
    // Begins at the highest quality, so that each of the changes below has something to take away
    // from the picture.
    PressAll({"pauseButton", "optionsButton", "High"});
    const engine::Vec3 place = Player().Object().Position();
    EXPECT_TRUE(PerRun<engine::Audio>().listenerPaused);

    const auto picture = [this] {
        engine::SceneObject& screens = *engine::SceneObject::FindInScene("RunCanvas");
        // Hides the menu for the shot, as its own toggles and sliders would otherwise differ and
        // hide an option without effect. It is shown again at once because the next change has to
        // tap it.
        screens.Require<engine::Canvas>().SetEnabled(false);
        engine::Bitmap shot = game->App().Screenshot();
        screens.Require<engine::Canvas>().SetEnabled(true);
        return shot.pixels;
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"shadows", [this] { PressAll({"shadows"}); }},
        {"post-processing", [this] { PressAll({"postProcessing"}); }},
        {"quality", [this] { PressAll({"Low"}); }},
        {"draw distance",
         [this] {
             Drag("drawDistance", {-200, 0});
         }},
    };
    auto before = picture();
    // Two shots with nothing changed between them must be equal, or the comparisons below would
    // pass whatever the options did.
    ASSERT_TRUE(picture() == before) << "The paused picture does not stand still";
    for (const auto& [option, change] : changes) {
        change();
        auto after = picture();
        EXPECT_FALSE(after == before) << option;
        // Each picture is compared with the one just before it, so every option has to make a
        // difference of its own.
        before = std::move(after);
    }

    Drag("masterVolume", {-30, 0});
    Drag("musicVolume", {-200, 0});
    const float volume = PerRun<engine::Audio>().listenerVolume;
    EXPECT_LT(volume, 0.9F);
    EXPECT_EQ(Music().volume, 0);
    EXPECT_EQ(Player().Object().Position(), place);

    PressAll({"SteeringWheel", "closeButton", "resumeButton"});
    EXPECT_FALSE(game->CanTap("leftButton"));
    const float offset = RoadOffset();
    const Vec2 wheel = game->PointOf("steeringWheel").value();
    game->Down(wheel);
    game->Move(wheel - Vec2{80, 0});
    // The finger is still down here, so the wheel stays turned for 0.7 seconds while the car
    // drifts left by more than 1.
    game->Step(0.7);
    EXPECT_LT(RoadOffset(), offset - 1);

    Start();
    EXPECT_FLOAT_EQ(PerRun<engine::Audio>().listenerVolume, volume);
    EXPECT_EQ(Music().volume, 0);
    // The draw distance slider was dragged to its lower end, and 100 is what it stored. Likewise 0
    // is the quality for "Low", and 2 the controller type for "SteeringWheel".
    EXPECT_EQ(engine::Camera::Main()->farPlane, 100);
    EXPECT_TRUE(engine::Camera::Main()->rendersShadows);
    EXPECT_EQ(Vexar_API::GetQuality(), 0);
    EXPECT_EQ(Vexar_API::GetControllerType(), 2);
}

TEST_F(ShowroomDemo, EveryButtonClicksOnceWithTheHighwaysOwnSound) {
    const auto expectHighwayClicks = [](const char* screen) {
        // Inactive buttons are searched too, so that those in closed panels are checked along with
        // the visible ones.
        auto buttons = engine::SceneObject::FindInScene(screen)->GetAllInChildren<engine::Button>(
            engine::Search::IncludeInactive);
        // Without a button the loop would pass with nothing checked.
        ASSERT_FALSE(buttons.empty());
        for (const auto* button : buttons) {
            EXPECT_NE(button->Object().Get<showroom::Vexar_UI_ButtonSound>(), nullptr)
                << button->Object().Path();
            // A button with both components would sound twice.
            EXPECT_EQ(button->Object().Get<core::ButtonWithSound>(), nullptr)
                << button->Object().Path();
        }
    };
    Start();
    expectHighwayClicks("ShowroomCanvas");

    StartRun("dayButton", "oneWayButton");
    expectHighwayClicks("RunCanvas");
    WaitForGo();
    PressAll({"pauseButton"});
    Press("optionsButton");
    const engine::SceneObject* click = engine::SceneObject::FindInScene("button_press");
    ASSERT_NE(click, nullptr);
    // The pause silences the listener, so a click in the pause menu is heard only if its source
    // ignores that.
    EXPECT_TRUE(click->Require<engine::AudioSource>().ignoreListenerPause);
}

TEST_F(ShowroomDemo, ABadStoredCarOrSceneLeavesThePlayerInTheMenu) {
    expectsErrors = true;
    Start();
    // Nine cars have the indices 0 to 8, so 99 is brought down to 8 and -3 up to 0.
    for (const auto& [stored, shown] : {std::pair{99, 8}, std::pair{-3, 0}}) {
        PerRun<engine::Preferences>().SetInt("SelectedPlayerCarIndex", stored);
        Start();
        EXPECT_EQ(Vexar_MainMenuManager::Instance()->carIndex, shown);
    }

    Vexar_MainMenuManager::Instance()->StartRace();
    Vexar_MainMenuManager::SelectScene("Moon");
    Vexar_MainMenuManager::Instance()->StartRace();
    // Gives a wrongly started race the time to change the scene. Each of the two calls must have
    // reported one error, in this order and with no others.
    game->Step(1);
    EXPECT_EQ(playtest::Scene(), "Showroom");
    EXPECT_THAT(game->Errors(), testing::ElementsAre(HasSubstr("\"\""), HasSubstr("\"Moon\"")));
}

TEST_F(ShowroomDemo, ADragTurnsTheCameraWithinItsLimits) {
    Start();
    game->Step(0.5);
    auto& camera = *engine::FindComponent<showroom::Vexar_Camera_Showroom>();
    // Stopped so that the drag alone can change the yaw.
    camera.ToggleAutoRotation(false);
    const float yaw = camera.orbitX;

    game->Down({20, 300});
    game->Move({500, 700});
    game->Up();
    game->Step(2);
    // The drag goes 480 to the right and 400 down, yet turns the camera by 10 degrees and tilts it
    // no further than maxY. The two seconds let it settle first.
    EXPECT_NEAR(camera.Object().EulerAngles().y, yaw + 10, 0.1);
    EXPECT_NEAR(camera.Object().EulerAngles().x, camera.maxY, 0.1);
}

TEST_F(ShowroomDemo, TheTurntableStopsAndStartsAndTheRoadMenusLeaveOutTheStats) {
    Start();
    const auto& camera = *engine::FindComponent<showroom::Vexar_Camera_Showroom>();
    // The table turns at first, so the first press stops it and the second starts it again. The
    // yaw is read after each press, so earlier turning does not count.
    for (const bool isTurning : {false, true}) {
        Press("turntableButton");
        const float yaw = camera.orbitX;
        game->Step(1);
        EXPECT_EQ(camera.orbitX != yaw, isTurning);
    }

    const auto statsAreShown = [] {
        return showroom::Vexar_UI_MainmenuPanel::Instance()->carStatsPanel->IsActive();
    };
    PressAll({"raceButton", "selectCarButton"});
    EXPECT_FALSE(statsAreShown());
    PressAll({"SceneMenu/backButton"});
    EXPECT_TRUE(statsAreShown());
}

TEST_F(ShowroomDemo, TrafficComesBackInANewColourEachTime) {
    Start();
    StartRun("dayButton", "twoWayButton");
    const auto& traffic = *engine::FindComponent<highway::Vexar_TrafficManager>();
    highway::Vexar_TrafficCar* car = nullptr;
    // Not every traffic car need have the colour component, so the last one that has it is taken.
    for (const auto& spawned : traffic.spawnedTrafficCars) {
        if (spawned->Object().Get<highway::Vexar_RandomizeColorOnEnable>() != nullptr) {
            car = spawned.Get();
        }
    }
    ASSERT_NE(car, nullptr);
    const auto& paint = car->Object().Require<highway::Vexar_RandomizeColorOnEnable>();
    const auto colour = [&paint] {
        const engine::Color color =
            paint.paintableRenderers.at(0).meshRenderer->materials.at(0)->baseColor;
        // A tuple can be ordered, which std::set needs to tell the colours apart.
        return std::tuple{color.r, color.g, color.b};
    };

    std::set<std::tuple<float, float, float>> colours{colour()};
    for (int returns = 0; returns < 3; ++returns) {
        traffic.ReAlignTraffic(*car, false);
        game->Step(0.1);
        colours.insert(colour());
    }
    // The first colour and three returns make four, so no return may repeat any earlier colour.
    EXPECT_EQ(colours.size(), 4);
}

} // namespace
} // namespace scenarios
