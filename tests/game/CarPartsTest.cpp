/*
 * Tests how tuning parts show on a car and how the config rows behind them are read. The fixture
 * builds a small car tree inside a live runtime; the slot tests hang variants on it, call Change
 * with an id and compare the paths of the wheels still active. The other tests feed paint and
 * config objects directly and look at the values, errors or picks that come out.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/JsonReader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "game/traffic/TrafficConfig.h"
#include "game/tuning/PaintableSlot.h"
#include "game/tuning/SwitchableSlot.h"
#include "game/tuning/TuningConfig.h"

namespace game {
namespace {

using engine::SceneObject;
using testing::ElementsAre;

class CarParts : public testing::Test {
protected:
    /// The variants "stock", which is the default, and "sport", each with one wheel.
    template <class Slot>
    Slot& AddSlot() {
        SceneObject& holder = car.AddChild("slot");
        for (const std::string name : {"Stock", "Sport"}) {
            SceneObject& variant = holder.AddChild(name);
            variant.AddChild(name + "Wheel");
            variant.Add<WheelsGroup>().FillContent();
        }

        auto& slot = holder.Add<Slot>();
        // Filled only after both variants hang under the holder, because the next line needs
        // list[0] to exist and to be the Stock variant.
        slot.FillContent();
        slot.list[0].isDefaultEnable = true;
        return slot;
    }

    // Walks active objects only, so a wheel under a hidden variant is left out. Full paths are
    // returned because they also tell which parent a wheel hangs on now.
    [[nodiscard]] std::vector<std::string> ShownWheels() const {
        std::vector<std::string> paths;
        for (const SceneObject* object : car.Subtree(engine::Search::ActiveOnly)) {
            if (object->Name().ends_with("Wheel")) {
                paths.push_back(object->Path());
            }
        }
        return paths;
    }

    // Declared before the car: members are initialised in this order, and the car has to be
    // created while a runtime exists.
    engine::Runtime runtime;
    SceneObject& car = SceneObject::Create("car");
};

TEST_F(CarParts, ASlotShowsOneVariantAndListsTheUnlockableOnes) {
    auto& slot = AddSlot<SwitchableSlot>();
    EXPECT_EQ(slot.GetDefaultBuyId(), "no_found");
    EXPECT_THAT(slot.GetIds(false), ElementsAre("stock", "sport"));

    // A part owned from the start has nothing to unlock, so its id drops out of the list.
    slot.list[0].isDefaultBuy = true;
    EXPECT_THAT(slot.GetIds(false), ElementsAre("sport"));

    slot.Change("sport");
    EXPECT_THAT(ShownWheels(), ElementsAre("car/slot/Sport/SportWheel"));
    slot.Change("");
    EXPECT_THAT(ShownWheels(), ElementsAre("car/slot/Stock/StockWheel"));
    // An empty id falls back to the default variant, but an id that matches no variant hides them
    // both.
    slot.Change("no_found");
    EXPECT_THAT(ShownWheels(), ElementsAre());
}

TEST_F(CarParts, WheelsMoveOntoTheMountsAndBack) {
    auto& slot = AddSlot<SwitchableWheelsSlot>();
    slot.Change("");
    EXPECT_THAT(ShownWheels(), ElementsAre("car/slot/Stock/StockWheel"));

    slot.wheelPivots = {car.AddChild("mount")};
    // Going to Sport and back checks both directions: Stock's wheel ends on the mount, and Sport's
    // wheel is not left showing beside it.
    slot.Change("sport");
    slot.Change("");
    EXPECT_THAT(ShownWheels(), ElementsAre("car/mount/StockWheel"));
}

TEST_F(CarParts, PaintSkipsUnknownIdsAndMissingPlaces) {
    const auto primer = engine::Material::Create(engine::WHITE);
    const auto black = engine::Material::Create(engine::BLACK);
    auto& mesh = car.Add<engine::MeshRenderer>();
    mesh.materials = {primer, primer};

    auto& slot = car.Add<PaintableSlot>();
    slot.list = {{{"black"}, black}};
    // The mesh has two materials, so places -1 and 2 lie outside its range and only place 1 can
    // take the paint.
    slot.applyTo = {{-1, mesh}, {1, mesh}, {2, mesh}};

    slot.Change("red");
    EXPECT_THAT(mesh.materials, ElementsAre(primer, primer));
    slot.Change("black");
    EXPECT_THAT(mesh.materials, ElementsAre(primer, black));
}

TEST_F(CarParts, AnEmptyCellIsNoDependency) {
    TuningItemConfig row;
    row.Parse({.cells = {{"price", "1,200"}, {"dependenceOnId", ""}}});

    EXPECT_EQ(row.price, 1200);
    EXPECT_EQ(row.dependenceOnId, "");
}

TEST_F(CarParts, AShopRowMustRaiseAnUpgradeAndCostNothingBelowZero) {
    // The first row leaves the upgrade type out and checks the whole message, including the path
    // to the row; the last has a valid type, so only its price can fail.
    const struct {
        const char *row, *message;
    } cases[] = {
        {R"({"id": "hood", "price": 10})",
         "tuning.json: list[0]: expected an upgrade type other than None"},
        {R"({"id": "hood", "price": 10, "upgradeType": "None"})", "expected an upgrade type"},
        {R"({"id": "hood", "price": -1, "upgradeType": "Power"})", "expected a price of 0 or more"},
    };
    const auto read = [](const std::string& text) {
        TuningConfig rows;
        const auto document = engine::Json::Parse(text);
        engine::Deserialize(
            engine::JsonReader(document, engine::JsonDialect::Config, "tuning.json"), rows);
    };

    for (const auto& one : cases) {
        EXPECT_THAT([&] { read(fmt::format(R"({{"list": [{}]}})", one.row)); },
                    testing::ThrowsMessage<engine::JsonError>(testing::HasSubstr(one.message)));
    }
}

TEST_F(CarParts, TrafficDoesNotRepeatOneCarTooOften) {
    TrafficConfig traffic;
    traffic.cars = {{"van", 1}, {"taxi", 0}};
    // Called by hand because the list is filled in code and not read from a document.
    traffic.AfterRead();
    for (const TrafficCarConfigItem& item : traffic.cars) {
        engine::RegisterTemplate(item.car, [](SceneObject&) {});
    }

    std::vector<std::string> picks(6);
    std::ranges::generate(picks, [&] { return traffic.GetRandomCar()->name; });
    // After two vans in a row the taxi has to come, even though its number is 0; then the count
    // starts again.
    EXPECT_THAT(picks, ElementsAre("van", "van", "taxi", "van", "van", "taxi"));
}

} // namespace
} // namespace game
