/*
 * Tests the showroom's widgets one by one, each with just the objects it needs. A test adds the
 * widget, advances the fixture's runtime by chosen times and reads back the text, colour, scale or
 * sound. Many of the times sit just before or after the moment a widget should change, so altering
 * one can make its check meaningless. Errors logged along the way fail the test at its end, even
 * if its own checks hold.
 */
#include <gmock/gmock.h>

#include "demos/showroom/MenuParts.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/Quality.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "highway/audio/Vexar_SoundtrackManager.h"
#include "highway/profile/Vexar_API.h"
#include "highway/traffic/Vexar_TrafficManager.h"
#include "showroom/Vexar_SceneManager.h"
#include "showroom/options/OptionButtons.h"
#include "showroom/options/Vexar_UIOptionsManager.h"
#include "showroom/run/Vexar_UI_DynamicScoreDisplayer.h"
#include "showroom/widgets/Poppers.h"
#include "showroom/widgets/SmallWidgets.h"
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"

namespace showroom {
namespace {

using engine::AddUi;
using engine::BuildWhole;
using engine::SceneObject;
using highway::Vexar_API;

class ShowroomWidgets : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    // Comes before the runtime, so that errors from building the runtime and the canvas are
    // recorded too.
    engine::LogRecorder log{engine::LogLevel::Error};
    engine::Runtime runtime;
    SceneObject& canvas = engine::CreateCanvas("Canvas").Object();
};

TEST_F(ShowroomWidgets, ANearMissShowsItsPointsForASecond) {
    using Side = Vexar_UI_DynamicScoreDisplayer::Side;
    auto& label = AddUi<engine::Text>(canvas, "points");
    BuildWhole([&] { label.Object().Add<Vexar_UI_DynamicScoreDisplayer>().scoreText = label; });
    highway::Vexar_Player player;

    player.OnNearMiss().Invoke(player, 133, Side::Left);
    // The side is cast from a bare 3, and this event must neither replace the 133 nor log an
    // error.
    player.OnNearMiss().Invoke(player, 999, static_cast<Side>(3));
    runtime.RunFor(0.9);
    EXPECT_EQ(label.text, "+133");
    EXPECT_EQ(label.color.a, 1);

    // At 0.9 seconds the label was still opaque; by 1.7 it has to be all but gone.
    runtime.RunFor(0.8);
    EXPECT_LT(label.color.a, 0.01F);
}

TEST_F(ShowroomWidgets, ASecondToastGoesWithTheFirst) {
    auto& toast = canvas.Add<Vexar_UI_InfoDisplayer>();
    toast.descText = AddUi<engine::Text>(canvas, "toast");
    toast.content = toast.descText->Object();

    toast.ShowInfo("first");
    runtime.RunFor(2);
    toast.ShowInfo("second");
    EXPECT_EQ(toast.descText->text, "second");

    // This is 3.1 seconds after the first toast but 1.1 after the second. The second changes the
    // text without starting the time afresh, so both vanish together.
    runtime.RunFor(1.1);
    EXPECT_FALSE(toast.content->IsActive());
}

TEST_F(ShowroomWidgets, OnlyTheScaledFadeWaitsForAPauseToEnd) {
    // Frozen before the fades exist, so the scaled one never sees any time pass.
    engine::Time::SetScale(0);
    runtime.RunFor(0.1);
    auto& unscaled = AddUi<engine::CanvasGroup>(canvas, "unscaled");
    auto& scaled = AddUi<engine::CanvasGroup>(canvas, "scaled");
    unscaled.Object().Add<Vexar_UI_CanvasGroupFader>();
    scaled.Object().Add<Vexar_UI_Fade>();

    // Enough for the unscaled fade to finish, while the scaled one must not have begun.
    runtime.RunFor(1.1);
    EXPECT_EQ(unscaled.alpha, 1);
    EXPECT_EQ(scaled.alpha, 0);
}

TEST_F(ShowroomWidgets, APopperPopsInTurnAndLeavesNothingEnlarged) {
    SceneObject& row = canvas.AddChild("row");
    for (int index = 0; index < 4; ++index) {
        // A resting scale of 2 exposes a popper that puts its elements back to 1 and not to their
        // own size.
        row.AddChild("element").SetLocalScale(engine::Vec3{2});
    }
    row.Add<Vexar_UI_LayoutGroupElementPopper>();

    runtime.RunFor(0.1);
    EXPECT_GT(row.Child(0).LocalScale().x, 2.1F);
    // The fourth element still waits its turn while the first is already growing.
    EXPECT_EQ(row.Child(3).LocalScale().x, 2);

    // Hidden in the middle of a pop, the row must still give every element its exact size back.
    row.SetActive(false);
    runtime.RunFor(0.2);
    for (const SceneObject* element : row.Children()) {
        EXPECT_EQ(element->LocalScale().x, 2);
    }
}

TEST_F(ShowroomWidgets, OptionButtonsLightUpForTheCurrentChoiceAlone) {
    using Type = Vexar_UI_Controller_Type::ControllerType;
    auto& high = AddUi<engine::Image>(canvas, "high");
    auto& keypad = AddUi<engine::Image>(canvas, "keypad");
    auto& tilt = AddUi<engine::Image>(canvas, "tilt");
    high.Object()
        .Add<Vexar_UI_QualityButton>(Vexar_UI_QualityButton::GraphicsLevel::High)
        .OnClick();
    keypad.Object().Add<Vexar_UI_Controller_Type>(Type::keypad);
    const auto& tiltButton = tilt.Object().Add<Vexar_UI_Controller_Type>(Type::accelerometer);
    runtime.RunFor(0.1);
    EXPECT_EQ(high.color, CHOSEN_OPTION_COLOR);
    // Lit without a click, so the keypad is the choice in force from the start.
    EXPECT_EQ(keypad.color, CHOSEN_OPTION_COLOR);

    // The level changes without a click on any button, so the high button has to follow the
    // setting itself and not remember its own click.
    engine::Quality::SetLevel(engine::Quality::HIGHEST);
    tiltButton.OnClick();
    runtime.RunFor(0.1);
    EXPECT_EQ(high.color, engine::WHITE);
    EXPECT_EQ(keypad.color, engine::WHITE);
    EXPECT_EQ(tilt.color, CHOSEN_OPTION_COLOR);
    EXPECT_EQ(Vexar_API::GetControllerType(), 1);
}

TEST_F(ShowroomWidgets, TheOptionsMarkTheStoredControllerAloneAndTheJoystickNone) {
    BuildWhole(
        [] { demos::AddOptionsMenu(demos::AddShowroomScreen("Menus"), [] {}).SetActive(true); });
    auto& options = *Vexar_UIOptionsManager::Instance();
    // Lists the markers in the order touch, tilt, steering wheel, which the expected values below
    // share.
    const auto lit = [&options] {
        std::vector<bool> markers;
        for (const auto* marker : {&options.touch, &options.tilt, &options.steeringWheel}) {
            markers.push_back((*marker)->Object().IsActive());
        }
        return markers;
    };

    // The tilt marker comes first, so the joystick's case also proves that a lit marker goes out
    // again.
    const struct {
        int stored;
        std::vector<bool> markers;
    } cases[] = {{1, {false, true, false}}, {3, {false, false, false}}, {0, {true, false, false}}};
    for (const auto& [stored, markers] : cases) {
        Vexar_API::SetControllerType(stored);
        options.RefreshOptions();
        EXPECT_EQ(lit(), markers) << stored;
    }
}

TEST_F(ShowroomWidgets, TheMusicIsHeardAtTheStoredVolumesUpToItsCap) {
    auto& audio = engine::PerRun<engine::Audio>();
    // Lets the test render the output itself and examine the samples.
    audio.OpenLoopback();
    auto& music = SceneObject::Create("Music").Add<highway::Vexar_SoundtrackManager>();
    music.gameplaySoundtracks = {"music_driving"};
    music.maximumVolume = 0.5F;
    runtime.RunFor(0.1);

    const auto loudness = [&](float master, float volume) {
        Vexar_API::SetAudioVolume(master);
        Vexar_API::SetMusicVolume(volume);
        music.SoundtrackSource().Play();
        runtime.RunFor(0.1);

        const std::vector<float> samples = audio.Render(1);
        // Takes the highest sample of the second half, which leaves out whatever happens as
        // playback starts.
        return std::ranges::max(std::span(samples).last(samples.size() / 2));
    };
    const float full = loudness(1, 0.5F);
    // Rules out silence, which would make the ratios below meaningless.
    EXPECT_GT(full, 0.02F);
    // The cap is 0.5, so a volume of 1 sounds no louder than 0.5. A volume of 0.25 gives half of
    // that, and so does halving the master, which therefore acts on top of the cap.
    EXPECT_NEAR(loudness(1, 1) / full, 1, 0.05);
    EXPECT_NEAR(loudness(1, 0.25F) / full, 0.5, 0.05);
    EXPECT_NEAR(loudness(0.5F, 0.5F) / full, 0.5, 0.05);
}

TEST_F(ShowroomWidgets, TheRegistryLooksAgainForWhatIsMissingOrGone) {
    const Vexar_SceneManager& registry = Vexar_SceneManager::Instance();
    EXPECT_EQ(&registry, &Vexar_SceneManager::Instance());
    EXPECT_EQ(registry.TrafficManager(), nullptr);

    auto& traffic = SceneObject::Create("Traffic").Add<highway::Vexar_TrafficManager>();
    // The earlier null must not have been remembered; the same goes for this address once the
    // object is destroyed.
    EXPECT_EQ(registry.TrafficManager(), &traffic);

    traffic.Object().DestroyNow();
    EXPECT_EQ(registry.TrafficManager(), nullptr);
}

} // namespace
} // namespace showroom
