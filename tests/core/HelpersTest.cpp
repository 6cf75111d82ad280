/*
 * Checks small, unrelated helpers one by one: a countdown, number and text formatting, binding of
 * table cells, groups, a state machine, a singleton, a registry, and scene and layer utilities.
 * Most tests share a fixture that gives each a fresh runtime and a log recorder, so that reported
 * errors can be counted as well as results. Types declared between the tests are minimal examples
 * for the templates under test.
 */
#include <gmock/gmock.h>

#include "core/binding/ConfigAssetTypedGroup.h"
#include "core/fsm/LoggerFSM.h"
#include "core/helpers/GeneralExtensions.h"
#include "core/helpers/TransformExtension.h"
#include "core/library/ItemRotator.h"
#include "core/library/SOGroup.h"
#include "core/library/SimpleRegistry.h"
#include "core/library/Singleton.h"
#include "core/library/StringHelper.h"
#include "core/shared/CountdownTimer.h"
#include "core/shared/NumberShortener.h"
#include "engine/render/MeshRenderer.h"

namespace core {
namespace {

using engine::SceneObject;
using engine::Time;

class Helpers : public testing::Test {
protected:
    engine::Runtime runtime;
    engine::LogRecorder log;
};

TEST_F(Helpers, ATimerThatLandsOnZeroCompletesOnceAndWaitsOutAPause) {
    CountdownTimer timer;
    int completions = 0;
    timer.OnComplete.Subscribe(&runtime, [&] { ++completions; });
    runtime.On(engine::Phase::Animate).Subscribe(&runtime, [&] { timer.Update(); });
    timer.Start(1, true);

    Time::SetScale(0);
    // At a time scale of 0 the timer must not move, however long the runtime runs.
    runtime.RunFor(2, 32);
    EXPECT_EQ(timer.SecondsLeft(), 1);

    Time::SetScale(0.1F);
    runtime.RunFor(1, 32);
    // At a scale of 0.1 the one-second timer is done after one second of running, so it counts
    // unscaled time and heeds only a full pause.
    EXPECT_EQ(completions, 1);

    // Keeps updating the finished timer, to show that it does not complete again.
    runtime.RunFor(1, 32);
    EXPECT_EQ(completions, 1);
}

// The suffix is chosen before rounding, so 999.7 becomes 1000 and not 1K. With three digits asked
// for, 12345 keeps one decimal and 123456 none. Double letters begin at 1e15 with aa and reach gg
// at 1e33.
TEST(NumberShortener, ShortensByThousands) {
    const struct {
        float value;
        bool isThreeDigits;
        const char* text;
    } cases[] = {
        {999, false, "999"},       {999.7F, false, "1000"},       {1500, false, "1.5K"},
        {1234567, false, "1.23M"}, {1e6F, false, "1M"},           {2e15F, false, "2aa"},
        {5e33F, false, "5gg"},     {123456, true, "123K"},        {12345, true, "12.3K"},
        {NAN, false, "NaN"},       {INFINITY, false, "Infinity"},
    };

    for (const auto& [value, isThreeDigits, text] : cases) {
        EXPECT_EQ(NumberShortener::Convert(value, isThreeDigits), text);
    }
}

// The order matters: a numeric cell binds by position, so 2.0 means VeryRare.
enum class Rarity { Common, Rare, VeryRare };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, VeryRare)

struct Chest : BindableConfigAsset<Chest> {
    // The 9 shows up in the results wherever a cell was refused and the field left alone.
    int level = 9;
    float time = 9;
    std::string name;
    Rarity rarity{};
};
BOOST_DESCRIBE_STRUCT(Chest, (BindableConfigAsset<Chest>), (level, time, name, rarity))

struct Chests : ConfigAssetTypedGroup<Chest> {};

// Each cell is offered to an int, a float and an enum. An empty one gives 0 everywhere, a comma is
// dropped, and brackets make a number negative. 3.5 suits only the float, so two fields refuse it;
// 1e10 is too big for the int. Enum names must match in case: Rare binds, rare is refused by all
// three.
TEST_F(Helpers, ACellBindsAsFarAsItConvertsAndReportsTheRest) {
    const struct {
        const char* cell;
        int level;
        float time;
        Rarity rarity;
        int refused;
    } cases[] = {
        {"", 0, 0, Rarity::Common, 0},         {"2.0", 2, 2, Rarity::VeryRare, 0},
        {"3.5", 9, 3.5F, Rarity::Common, 2},   {"1,5", 15, 15, Rarity::Common, 1},
        {" ($5) ", -5, -5, Rarity::Common, 1}, {"1e10", 9, 1e10F, Rarity::Common, 2},
        {"Rare", 9, 9, Rarity::Rare, 2},       {"rare", 9, 9, Rarity::Common, 3},
        {"5 miles", 9, 9, Rarity::Common, 3},
    };

    for (const auto& [cell, level, time, rarity, refused] : cases) {
        // A fresh recorder for each case counts only its own refusals, while the fixture's log
        // gathers those of the whole test.
        const engine::LogRecorder errors(engine::LogLevel::Error);
        Chest chest;
        // Time differs from the field only in case and is unknown, which is reported once per
        // case. The last entry has a name but no cell, and its field ends up as 0 in text form.
        chest.Parse(
            {{{"level", cell}, {"Time", cell}, {"time", cell}, {"rarity", cell}, {"name"}}});
        EXPECT_EQ(std::tie(chest.level, chest.time, chest.rarity), std::tie(level, time, rarity))
            << cell;
        EXPECT_EQ(chest.name, "0");
        EXPECT_EQ(errors.Count(fmt::format("\"{}\" is not", cell)), refused) << cell;
    }
    EXPECT_EQ(log.Count("cannot find field/property = Time"), std::ssize(cases));
}

TEST_F(Helpers, AGroupClampsItsIndexAndNumbersNewMembers) {
    const char* text = R"({"list": [{"id": "Level_01"}, {"id": "Level_07"}, {"id": "Level_9b"}]})";
    Chests chests;
    EXPECT_EQ(chests.CreateSubAsset()->Id(), "Level_01");

    engine::FromSaveText(text, chests, "chests");
    // An index below the range gives the first member, one above it the last.
    EXPECT_EQ(chests.Get(-3).id, "Level_01");
    EXPECT_EQ(chests.Get(8).id, "Level_9b");

    chests.Store(chests.CreateSubAsset());
    SOGroup<Chest> written;
    engine::FromSaveText(engine::Serialize(chests, engine::JsonDialect::Config).Pretty(), written,
                         "");
    // The new number is one above Level_07; Level_9b does not count as a number. Reading the
    // written text back shows that the new member is saved too.
    EXPECT_EQ(written.List().back().id, "Level_08");
}

struct Parked : BaseStateFSM {
    void OnExit() override { ++exits; }
    int exits = 0;
};

struct Driving : BaseStateFsmWithPayload<int> {};

TEST_F(Helpers, AStateMachineEntersOnlyRegisteredStatesWithTheRightPayload) {
    BaseBrainFSM machine;
    auto& logger = SceneObject::Create("logger").Add<LoggerFSM>();
    logger.Init(machine);
    const auto parked = std::make_shared<Parked>();
    const auto driving = std::make_shared<Driving>();

    machine.AddState(parked);
    machine.Enter<Parked>();
    machine.Enter<Parked>();
    // Driving is not registered yet, so this is refused and the machine stays in Parked.
    machine.Enter<Driving>();
    machine.AddState(driving);
    // The state is known now, but it takes an int, so a text payload is refused with the same
    // message.
    machine.Enter<Driving>("fast");
    EXPECT_EQ(machine.CurrentState(), parked.get());
    EXPECT_EQ(log.Count("State is not registered"), 2);

    machine.Enter<Driving>(80);
    EXPECT_EQ(driving->Payload, 80);
    // One exit in all: entering Parked a second time did not leave it first.
    EXPECT_EQ(parked->exits, 1);
    // The newest state comes first, each after nine characters of time. Parked appears once,
    // though it was entered twice.
    EXPECT_THAT(logger.output, testing::MatchesRegex("[0-9:]{9}Driving\n[0-9:]{9}Parked\n"));
}

struct Jukebox : PersistentSingleton<Jukebox> {};

TEST_F(Helpers, ASecondSingletonDestroysItsOwnObject) {
    const Jukebox& first = SceneObject::Create("first").Add<Jukebox>();
    // A handle and not a reference, because the object behind it is gone by the time of the check.
    const engine::Handle<Jukebox> second = SceneObject::Create("second").Add<Jukebox>();
    runtime.RunFor(0.1);

    EXPECT_EQ(Jukebox::Instance(), &first);
    EXPECT_FALSE(second);
}

TEST_F(Helpers, ARegistryAnnouncesOnlyRealChanges) {
    SimpleRegistry<int> registry;
    std::vector<int> changes;
    registry.OnAdded.Subscribe(&runtime, [&](int value) { changes.push_back(value); });
    // Removals are noted as negative numbers, so one list shows both kinds and their order.
    registry.OnRemoved.Subscribe(&runtime, [&](int value) { changes.push_back(-value); });

    registry.Add(1);
    registry.Add(1);
    EXPECT_FALSE(registry.Remove(2));
    EXPECT_TRUE(registry.Remove(1));
    // Neither the second Add nor the removal of the absent 2 is announced.
    EXPECT_THAT(changes, testing::ElementsAre(1, -1));
}

TEST_F(Helpers, ARotatorLoopsThroughFullTurnsDuringAPause) {
    auto& rotator = SceneObject::Create("rays").Add<ItemRotator>();
    rotator.rotateVector = {0, 0, 360};
    rotator.duration = 2;
    rotator.Rotate();

    Time::SetScale(0);
    runtime.RunFor(2.5);
    // A turn takes 2 seconds, so after 2.5 the second turn is a quarter done. At 180 degrees a
    // second, the tolerance of 4 allows for about 0.02 s.
    EXPECT_NEAR(rotator.Object().EulerAngles().z, 90, 4);
}

TEST_F(Helpers, BoundsStartAtTheObjectAndSkipDestroyedChildren) {
    SceneObject& car = SceneObject::Create("car");
    car.SetPosition({10, 0, 0});
    for (const float z : {2.0F, 4.0F, 30.0F}) {
        SceneObject& box = car.AddChild("box");
        box.SetLocalPosition({0, 0, z});
        box.Add<engine::MeshRenderer>(engine::Mesh::Box({2, 2, 2}), nullptr);
    }

    // The first two children stay and the one at 30 goes.
    TransformExtension::DestroyAllChildren(car, 2);
    runtime.RunFor(0.1);
    // The boxes span 1 to 5 along z, and the object's own origin stretches that to 0 to 5, hence
    // 2.5 and not 3. The first variant is relative to the car, the second in world space.
    EXPECT_EQ(TransformExtension::CalculateBounds(car).Center(), engine::Vec3(0, 0, 2.5F));
    EXPECT_EQ(TransformExtension::CalculateBounds2(car).Center(), engine::Vec3(10, 0, 2.5F));
}

TEST_F(Helpers, GridsCompareByShapeAndNamesSplitAtCapitals) {
    const GeneralExtensions::Grid<int, 1, 2> row{{{1, 2}}};
    const GeneralExtensions::Grid<int, 2, 1> column{{{1}, {2}}};
    EXPECT_TRUE(GeneralExtensions::SequenceEquals(row, row));
    // Both grids hold 1 and 2 in the same order; only the shape differs.
    EXPECT_FALSE(GeneralExtensions::SequenceEquals(row, column));

    EXPECT_EQ(StringHelper::GetFormattedString(Rarity::VeryRare, " "), "Very Rare");
    // The alpha is left out, and each channel keeps two digits, as in 0A.
    EXPECT_EQ(StringHelper::GetHexColor(engine::Color::Hex(0xff800a).WithAlpha(0)), "FF800A");
}

TEST_F(Helpers, ALayerMaskOfAnUnknownNameIsTheLastBitAndMakesNoLayer) {
    const engine::Layer traffic = engine::Layer::Named("Traffic");
    EXPECT_EQ(GeneralExtensions::NameToLayerBitmask("Default"), 1U);
    EXPECT_EQ(GeneralExtensions::NameToLayerBitmask("Traffic"), 1U << traffic.Index());

    // Asked twice, since a first call that created the layer would change the second answer.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(GeneralExtensions::NameToLayerBitmask("Nowhere"), 1U << 31);
    }
    EXPECT_FALSE(engine::Layer::Find("Nowhere"));
    // The next new layer directly follows Traffic, so the lookups have taken no index.
    EXPECT_EQ(engine::Layer::Named("Later").Index(), traffic.Index() + 1);
}

} // namespace
} // namespace core
