/*
 * Checks that upgrades scale a car's figures, that they are stored or merely previewed, and that
 * an on-screen pedal moves at its rate. The upgrade cases share a car with a customizer and,
 * beneath it, an upgrade manager: the manager raises a level, and the customizer keeps the
 * loadout, saves it and applies it again.
 */
#include <gmock/gmock.h>

#include "content/vehicle/VehicleKit.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "tests/vehicle/TestDrive.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/ui/Drovik_UIController.h"

namespace vehicle {
namespace {

class Upgrades : public testing::Test {
protected:
    // This name is also the key in the preferences that IsStored looks for.
    Upgrades() { customizer.saveFileName = "car"; }

    static bool IsStored() { return engine::PerRun<engine::Preferences>().HasKey("car"); }

    // Has to stay first among the members, since the car, the customizer and the manager are each
    // set up from the one before.
    TestDrive drive;
    Drovik_CarController& car = drive.car;
    Drovik_Customizer& customizer = content::AddPart<Drovik_Customizer>(car.Object());
    Drovik_VehicleUpgrade_UpgradeManager& manager =
        content::AddPart<Drovik_VehicleUpgrade_UpgradeManager>(customizer.Object());
};

TEST_F(Upgrades, ScaleTheCarsOwnFiguresUpToTheFifthLevel) {
    content::AddPart<Drovik_Nos>(car.OtherAddonsManager()->Object());
    const struct {
        UpgradeClass upgradeClass;
        // A reference to the car's live value, so each upgrade shows through it; the stock value
        // is copied before the first one.
        const float& figure;
        float topFactor;
    } cases[] = {
        {UpgradeClass::Engine, car.Engine()->maximumTorqueAsNM, 1.2F},
        {UpgradeClass::Handling, car.Stability()->tractionHelperStrength, 1.2F},
        {UpgradeClass::Handling, car.Stability()->steerHelperStrength, 1.2F},
        {UpgradeClass::Brake, car.RearAxle()->maxBrakeTorque, 1.2F},
        {UpgradeClass::Speed, car.Differential()->finalDriveRatio, 0.92F},
    };

    for (const auto& [upgradeClass, figure, topFactor] : cases) {
        const float stock = figure;
        manager.Upgrade(upgradeClass);
        // One level of five goes a fifth of the way: 1.04 for a top factor of 1.2, and 0.984 for
        // 0.92.
        EXPECT_NEAR(figure / stock, engine::Lerp(1, topFactor, 0.2F), 1e-5);

        // Makes eight upgrades in all, three more than there are levels; the surplus must have no
        // effect.
        for (int more = 0; more < 7; ++more) {
            manager.Upgrade(upgradeClass);
        }
        // Applying the stored loadout again must start from the stock figure: scaling the upgraded
        // one would give 1.2 × 1.2 = 1.44.
        customizer.Load();
        customizer.Initialize();
        EXPECT_NEAR(figure / stock, topFactor, 1e-5);

        customizer.Delete();
        EXPECT_EQ(figure, stock);
        EXPECT_FALSE(IsStored());
    }
}

TEST_F(Upgrades, AreOnlyAPreviewWithoutAutoSave) {
    content::AddPart<Drovik_Nos>(car.OtherAddonsManager()->Object());
    customizer.autoSave = false;

    manager.UpgradeNOS();
    // NOS has a single level, so the second upgrade changes nothing.
    manager.UpgradeNOS();
    EXPECT_EQ(customizer.loadout.nosLevel, 1);
    EXPECT_TRUE(car.OtherAddonsManager()->Nos()->IsEnabled());

    // Nothing was stored, so loading drops the preview and switches NOS off again.
    customizer.Load();
    customizer.Initialize();
    EXPECT_FALSE(car.OtherAddonsManager()->Nos()->IsEnabled());
    EXPECT_FALSE(IsStored());
}

TEST_F(Upgrades, ReportAMissingPartOnce) {
    const engine::LogRecorder log;
    customizer.Initialize();
    // Both calls meet the missing NOS part, yet only one error may be logged.
    manager.UpgradeNOS();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::StartsWith("NOS couldn't found")));
}

TEST(Pedal, TravelsAtItsRatesAndDropsWhenItsButtonIsSwitchedOff) {
    engine::Runtime runtime;
    engine::SceneObject& object = engine::SceneObject::Create("pedal");
    auto& button = object.Add<engine::Button>();
    auto& pedal = object.Add<Drovik_UIController>();

    pedal.isPressing = true;
    runtime.RunFor(0.1, 60);
    // The pedal travels 5 a second, so 0.1 s takes it halfway.
    EXPECT_NEAR(pedal.input, 0.5F, 0.01F);

    // Switching the button off drops the pedal to 0 within one frame instead of letting it travel
    // back.
    button.SetInteractable(false);
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(pedal.input, 0);

    button.SetInteractable(true);
    runtime.RunFor(0.1, 60);
    // The press was forgotten along with the button, so the pedal stays up until it is pressed
    // anew.
    EXPECT_EQ(pedal.input, 0);
}

} // namespace
} // namespace vehicle
