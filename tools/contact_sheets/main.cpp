// Draws the game's art with the game's renderer: one picture, or the contact sheets of docs/.

#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "tools/contact_sheets/Subjects.h"

namespace contact_sheets {
namespace {

using engine::Bitmap;
using engine::Camera;
using engine::SceneObject;
using engine::Screen;

// The order fixes each pair's place on the sheets, and the first car also stands in when a
// location is drawn with no car named. The nine entries just fill a sheet of SHEET_SIDE by
// SHEET_SIDE; a tenth would land below its bottom edge.
constexpr struct {
    const char* car;
    const char* location;
} PROJECTS[] = {{"pebble", "forest"}, {"dart", "coast"},      {"rancher", "farmland"},
                {"bandit", "desert"}, {"flurry", "snow"},     {"regent", "city"},
                {"talon", "canyon"},  {"kitsune", "blossom"}, {"halo", "neon"}};

constexpr Screen PORTRAIT{540, 960};
constexpr Screen LANDSCAPE{960, 720};
constexpr Screen CAR_TILE{540, 360};
// Has the shape of PORTRAIT, 9 to 16, at three quarters of its size.
constexpr Screen LOCATION_TILE{405, 720};
constexpr int SHEET_SIDE = 3;
constexpr float SHEET_METRES = 120;

using Subject = std::function<void(SceneObject& stage, Camera& camera)>;

// Keeps one runtime, window and renderer alive for every picture. The members are built in the
// order they are declared, and the renderer takes the window, so that order must stay.
class Studio {
public:
    // The body runs after the members are built, so the level is set once the runtime and the
    // renderer exist.
    explicit Studio(int quality) { engine::Quality::SetLevel(quality); }

    Bitmap Shoot(Screen size, const Subject& subject) {
        SceneObject& stage = SceneObject::Create("stage");
        auto& camera = stage.AddChild("camera").Add<Camera>();
        subject(stage, camera);

        Bitmap picture = _renderer.Capture(camera, size);
        // Has to follow the capture, which still needs the subject. It clears the subject away at
        // once, so that the next picture of a sheet does not show it too.
        stage.DestroyNow();
        return picture;
    }

    /// One tile for each project, in rows from the top left.
    Bitmap Sheet(Screen tile, const std::function<void(SceneObject&, Camera&, int)>& subject) {
        // Car tiles make a sheet of 1620 by 1080 pixels, location tiles one of 1215 by 2160.
        Bitmap sheet(tile.width * SHEET_SIDE, tile.height * SHEET_SIDE);
        for (int index = 0; index < std::ssize(PROJECTS); ++index) {
            const Bitmap picture = Shoot(
                tile, [&](SceneObject& stage, Camera& camera) { subject(stage, camera, index); });
            // The remainder is the column and the quotient the row: car tile 5 goes to column 2,
            // row 1, which is pixel 1080, 360.
            sheet.Paste(picture, index % SHEET_SIDE * tile.width, index / SHEET_SIDE * tile.height);
        }

        return sheet;
    }

private:
    engine::Runtime _runtime;
    engine::Window _window{{.offscreen = true}};
    engine::Renderer _renderer{_window};
};

void SaveSheets(Studio& studio, const std::filesystem::path& folder) {
    // Two passes over the same cars, stock first, each saved under its own name.
    for (const bool tuned : {false, true}) {
        const auto showCar = [tuned](SceneObject& stage, Camera& camera, int project) {
            ShowCar(stage, camera, PROJECTS[project].car, tuned, {});
        };
        studio.Sheet(CAR_TILE, showCar)
            .SavePng(folder / (tuned ? "cars_tuned.png" : "cars_stock.png"));
    }

    const auto showLocation = [](SceneObject& stage, Camera& camera, int project) {
        ShowLocation(stage, camera, PROJECTS[project].location, PROJECTS[project].car,
                     SHEET_METRES);
    };
    studio.Sheet(LOCATION_TILE, showLocation).SavePng(folder / "locations.png");
}

struct Options {
    std::string output;
    std::string model;
    std::string node;
    std::string location;
    std::string car;
    bool tuned = false;
    // The same distance as on the sheet, so a location drawn alone shows the same stretch of road
    // by default.
    float metres = SHEET_METRES;
    Viewpoint viewpoint;
    int quality = engine::Quality::HIGHEST;
};

// The output is a folder when no model, location or car is named, and a file otherwise. The other
// options do not count in that choice: a node without a model still gives the sheets.
void Draw(const Options& options) {
    Studio studio(options.quality);
    if (options.model.empty() && options.location.empty() && options.car.empty()) {
        SaveSheets(studio, options.output);
        return;
    }

    const auto subject = [&](SceneObject& stage, Camera& camera) {
        // The location is asked for first because a car may be named along with it, and is then
        // the car on the road. A car in turn goes before a model.
        if (!options.location.empty()) {
            ShowLocation(stage, camera, options.location,
                         options.car.empty() ? PROJECTS[0].car : options.car, options.metres);
        } else if (!options.car.empty()) {
            ShowCar(stage, camera, options.car, options.tuned, options.viewpoint);
        } else {
            ShowModel(stage, camera, options.model, options.node, options.viewpoint);
        }
    };
    studio.Shoot(options.location.empty() ? LANDSCAPE : PORTRAIT, subject).SavePng(options.output);
}

} // namespace
} // namespace contact_sheets

int main(int argc, char** argv) {
    contact_sheets::Options options;
    CLI::App app("Draws a model, a car or a location; with none of them, the contact sheets.");
    app.add_option("output", options.output, "The PNG file, or the sheets' folder")->required();
    app.add_option("--model", options.model, "A model, such as stages/chests");
    app.add_option("--node", options.node, "Only this node of the model");
    app.add_option("--car", options.car, "A player's car, in the garage or on the location's road");
    app.add_flag("--tuned", options.tuned, "Gives the car in the garage a part in every slot");
    app.add_option("--location", options.location, "A location, from the chase camera");
    app.add_option("--metres", options.metres, "How far along the location's road");
    app.add_option("--yaw", options.viewpoint.yaw, "Degrees around the model or car");
    app.add_option("--pitch", options.viewpoint.pitch, "Degrees above the model or car");
    app.add_option("--quality", options.quality, "0 to 3");
    // Returns from main by itself on a bad option or a call for help, before any window is opened.
    CLI11_PARSE(app, argc, argv);

    // Whatever fails while drawing or saving ends as a message and a failing exit code, so a
    // script can tell.
    try {
        contact_sheets::Draw(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }

    return EXIT_SUCCESS;
}
