/*
 * Covers structs read from and written to JSON in two dialects, then number formatting, curves and
 * splines. Part and Car are described to the reader and writer through Boost.Describe, which lets
 * them go through the members by name. The Config dialect is strict and reports where a mistake
 * stands, while the Save dialect accepts unknown members and nulls.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/math/Curve.h"
#include "engine/math/SplineContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 4 separates an enumerator's number from its position. Configs spell the name,
// while saves write the number.
enum class Rarity { Common, Rare = 4 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare)

struct Part {
    // Runs once the members are read. The plain exception thrown here reaches the caller as a
    // JsonError with the place in front, as in "parts[0]: expected a price of 0 or more".
    void AfterRead() const {
        if (price < 0) {
            throw std::invalid_argument("expected a price of 0 or more");
        }
    }

    // Not zero, so a test can tell a kept default from a cleared field.
    int price = 7;
    Rarity rarity{};
};
BOOST_DESCRIBE_STRUCT(Part, (), (price, rarity))

struct Car : Part {
    float grip = 1;
    Vec3 size;
    Color paint;
    std::vector<Part> parts;
    std::map<Rarity, bool> unlocked;
    std::optional<std::string> title;
};
// Naming Part as a base brings in price and rarity, which are written ahead of the members of Car.
BOOST_DESCRIBE_STRUCT(Car, (Part), (grip, size, paint, parts, unlocked, title))

template <class T>
T Read(std::string_view text, JsonDialect dialect = JsonDialect::Config) {
    const Json document = Json::Parse(text);
    T value;
    // The value already holds its defaults, and members absent from the text keep them. The file
    // name only serves the error messages.
    Deserialize(JsonReader(document, dialect, "car.json"), value);
    return value;
}

TEST(Config, IsWrittenBackAsADesignerWroteIt) {
    const std::string text = R"({
    "price": 12,
    "rarity": "Rare",
    "grip": 0.1,
    "size": [1.8, 1.0, 4.25],
    "paint": "#2f8ff580",
    "parts": [
        {
            "price": 3,
            "rarity": "Common"
        }
    ],
    "unlocked": {
        "Rare": true
    },
    "title": "The \"Dart\""
}
)";

    // The round trip must be exact: 0.1 without float noise, 1.0 with its decimal, short vectors
    // on one line and a final line break.
    EXPECT_EQ(ConfigText(Read<Car>(text)), text);
    EXPECT_EQ(Read<Car>(R"({"parts": [{}]})").parts.at(0).price, 7);
}

TEST(Config, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    // The message is a part of the expected error. 3000000000 is whole but too large for an int,
    // and "rare" fails because names are matched by case.
    const struct {
        const char *text, *message;
    } cases[] = {
        {R"({"grip": "high"})", "car.json: grip: expected a number, found \"high\""},
        {R"({"parts": [{}, {"price": 1.5}]})", "parts[1].price: expected a whole number"},
        {R"({"price": 3000000000})", "price: expected a whole number from"},
        {R"({"rarity": "rare"})", "rarity: expected one of Common, Rare"},
        {R"({"size": [1, 2]})", "size: expected a list of 3"},
        {R"({"paint": "blue"})", "paint: expected a colour"},
        {R"({"gripp": 1})", "gripp: unknown member"},
        {R"({"parts": [{"price": -1}]})", "parts[0]: expected a price of 0 or more"},
        {"[]", "car.json: expected an object"},
        {"{\n\"grip\": }", "line 2"},
    };

    for (const auto& row : cases) {
        EXPECT_THAT([&] { Read<Car>(row.text); }, ThrowsMessage<JsonError>(HasSubstr(row.message)));
    }

    // A real config of another shape shows that the error names the file's path and its first
    // unknown member.
    EXPECT_THAT([] { std::ignore = ReadConfig<Car>("sounds"); },
                ThrowsMessage<AssetError>(HasSubstr("config/sounds.json: sounds: unknown member")));
}

TEST(SaveText, ToleratesOtherVersionsAndNumbersThatJsonCannotSpell) {
    Car car = Read<Car>(R"({"rarity": 4, "price": null, "retired": 1})", JsonDialect::Save);
    EXPECT_EQ(car.price, 7);

    // JSON has no infinity, so the saved text must hold something that reads back as the largest
    // float.
    car.grip = std::numeric_limits<float>::infinity();
    const std::string text = Serialize(car, JsonDialect::Save).Compact();
    EXPECT_THAT(text, HasSubstr(R"("rarity":4)"));
    EXPECT_EQ(Read<Car>(text, JsonDialect::Save).grip, std::numeric_limits<float>::max());
}

TEST(NumberFormat, RoundsHalvesAwayFromZero) {
    // 2.675F is stored slightly below 2.675 yet gives 2.68, so rounding follows the short decimal
    // spelling. A result of zero loses its minus sign, and padding counts digits without the sign.
    const std::pair<std::string, const char*> cases[] = {
        {FormatFixed(2.5F), "3"},
        {FormatFixed(-0.5F), "-1"},
        {FormatFixed(-0.004F, 2), "0.00"},
        {FormatFixed(0.05F, 1), "0.1"},
        {FormatFixed(2.675F, 2), "2.68"},
        {FormatFixed(0), "0"},
        {FormatGrouped(999999.96, 1), "1,000,000.0"},
        {FormatGrouped(-123456), "-123,456"},
        {FormatGrouped(std::nanf("")), "NaN"},
        {FormatTrimmed(1.5F, 2), "1.5"},
        {FormatTrimmed(99.999F, 2), "100"},
        {FormatPadded(-7, 3), "-007"},
    };

    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Curve, EasesBetweenFlatKeysAndHoldsItsEnds) {
    // The keys are given out of order on purpose. A quarter of the way, easing gives 3 * 0.25² - 2
    // * 0.25³ = 0.15625, and 1 - 0.15625 = 0.84375.
    const auto smooth = Read<Curve>("[[100, 0], [0, 1]]");
    EXPECT_FLOAT_EQ(smooth.Evaluate(25), 0.84375F);
    EXPECT_EQ(smooth.Evaluate(-5), 1);
    EXPECT_EQ(smooth.Evaluate(500), 0);

    const auto straight = Read<Curve>(R"({"linear": [[0, 1], [100, 0], [200, 4]]})");
    EXPECT_FLOAT_EQ(straight.Evaluate(25), 0.75F);
    EXPECT_FLOAT_EQ(straight.Evaluate(175), 3);
}

TEST(Spline, IsWalkedByLengthAndAnswersInWorldSpace) {
    const Runtime runtime;
    auto& road = SceneObject::Create("road").Add<SplineContainer>();
    // The middle knot lies at 30, so 0.5 must mean half the length, 50, and not the middle knot.
    road.spline = Spline({{0, 0, 0}, {0, 0, 30}, {0, 0, 100}});
    // The quarter turn points local Z along world X, so the road runs from (0, 5, 0) to (100, 5,
    // 0). A position of 2 is held at the end.
    road.Object().SetPose({0, 5, 0}, Euler(0, 90, 0));

    EXPECT_NEAR(road.spline.Length(), 100, 0.01);
    EXPECT_LT(glm::distance(road.Position(0.5F), {50, 5, 0}), 0.1F);
    EXPECT_LT(glm::distance(road.Position(2), {100, 5, 0}), 0.01F);
    EXPECT_LT(glm::distance(road.Tangent(1), RIGHT), 0.01F);

    const Spline::Nearest nearest = road.NearestPoint({80, 5, 3});
    EXPECT_NEAR(nearest.t, 0.8, 0.002);
    EXPECT_NEAR(nearest.distance, 3, 0.01);
}

} // namespace
} // namespace engine
