/*
 * Turns one line of text into one call on the running game, and the game's state into JSON. The
 * first word picks the call and the rest is parsed to suit it; words that do not fit throw before
 * the game is touched. Execute turns such a failure into part of the answer, then adds the scene,
 * the popups, the controls, the texts and the car, read after the command has run. A caller can
 * therefore find in one answer the names and points for its next command.
 */
#include "tools/playtest/Commands.h"

#include <sstream>
#include <stdexcept>

#include "engine/assets/AssetFiles.h"
#include "engine/scene/Time.h"
#include "tools/playtest/Observations.h"

namespace playtest {
namespace {

using engine::Json;

/// The words of a command after its first.
class Arguments {
public:
    // Takes what the stream has left, so the command word must have been read from it first.
    // Leading blanks go here, trailing ones stay until Name() cuts them.
    explicit Arguments(std::istream& words) { std::getline(words >> std::ws, _text); }

    [[nodiscard]] double Seconds() const {
        double seconds = 0;
        // Zero passes and runs no frames. A missing number, a negative one or a further word does
        // not.
        Expect(Read(seconds) && seconds >= 0, "a number of seconds");
        return seconds;
    }

    [[nodiscard]] engine::Vec2 Point() const {
        engine::Vec2 point;
        Expect(Read(point.x, point.y), "X and Y");
        return point;
    }

    /// All of it, since names may hold blanks.
    [[nodiscard]] std::string Name() const {
        Expect(!_text.empty(), "a name");
        // Cutting the end also drops the carriage return of a line that ends in CR LF, which would
        // otherwise become part of the name.
        return _text.substr(0, _text.find_last_not_of(" \t\r") + 1);
    }

    [[nodiscard]] std::pair<std::string, bool> KeyAndState() const {
        const std::string text = Name();
        const bool isDown = text.ends_with(" down");
        Expect(isDown || text.ends_with(" up"), "a key's name, then down or up");
        // Splits at the last blank, as a key's name may hold blanks itself: "Left Shift down"
        // gives "Left Shift" and true.
        return {text.substr(0, text.rfind(' ')), isDown};
    }

private:
    template <class... Values>
    bool Read(Values&... values) const {
        std::istringstream words(_text);
        std::string surplus;
        // Reads the values in order, then demands that no word is left: for a point, "10 20"
        // passes, while "10" and "10 20 30" fail.
        return (words >> ... >> values) && !(words >> surplus);
    }

    static void Expect(bool isMet, std::string_view expected) {
        if (!isMet) {
            throw std::runtime_error(fmt::format("Expected {}", expected));
        }
    }

    std::string _text;
};

void Perform(Playtest& game, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    const Arguments arguments(words);

    if (command == "step") {
        game.Step(arguments.Seconds());
    } else if (command == "draw") {
        game.Draw(arguments.Seconds());
    } else if (command == "down") {
        game.Down(arguments.Point());
    } else if (command == "move") {
        game.Move(arguments.Point());
    } else if (command == "up") {
        game.Up();
    } else if (command == "tap") {
        game.Tap(arguments.Name());
    } else if (command == "key") {
        const auto [name, isDown] = arguments.KeyAndState();
        game.Key(name, isDown);
    } else if (command == "shot") {
        game.Shot(arguments.Name());
    } else {
        throw std::runtime_error(fmt::format("Unknown command \"{}\"", command));
    }
}

Json DescribeCar() {
    const std::optional<CarReading> car = Car();
    if (!car) {
        return {};
    }

    const engine::Vec3 position = car->position;
    return Json::Object()
        .Set("speed", car->speed)
        .Set("gear", car->gear)
        .Set("position", Json::Array().Add(position.x).Add(position.y).Add(position.z))
        .Set("laneOffset", car->laneOffset);
}

void DescribeGame(const Playtest& game, Json& answer) {
    Json popups = Json::Array();
    for (const std::string& id : Popups()) {
        popups.Add(id);
    }

    const engine::UiReport ui = engine::InspectUi();
    Json controls = Json::Object();
    for (const auto& [path, point] : ui.controls) {
        // The conversion to whole pixels drops fractions, so 12.8 is reported as 12.
        const glm::ivec2 pixel = point;
        controls.Set(path, Json::Array().Add(pixel.x).Add(pixel.y));
    }

    Json texts = Json::Object();
    for (const auto& [path, text] : ui.texts) {
        texts.Set(path, text);
    }

    // Of the recorded errors only their number is given, so a caller notices a new one by
    // comparing two answers.
    answer.Set("scene", Scene())
        .Set("curtain", Curtain())
        .Set("timeScale", engine::Time::Scale())
        .Set("popups", std::move(popups))
        .Set("controls", std::move(controls))
        .Set("texts", std::move(texts))
        .Set("car", DescribeCar())
        .Set("errors", game.Errors().size());
}

} // namespace

Json Execute(Playtest& game, const std::string& line) {
    Json answer = Json::Object().Set("ok", true);
    try {
        // Handlers are tried in order, so the first one lets an AssetError leave this function
        // whatever its base class is. Other runtime errors become part of the answer.
        Perform(game, line);
    } catch (const engine::AssetError&) {
        throw;
    } catch (const std::runtime_error& error) {
        answer.Set("ok", false).Set("error", error.what());
    }

    // Runs after a failed command too, so the answer to a mistyped name still lists the controls
    // that can be reached.
    DescribeGame(game, answer);
    return answer;
}

} // namespace playtest
