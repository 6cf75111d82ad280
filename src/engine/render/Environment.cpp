#include "engine/render/Environment.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

void Read(const nlohmann::json& json, float& number) {
    number = json.get<float>();
}

void Read(const nlohmann::json& json, Vec3& vector) {
    vector = {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

void Read(const nlohmann::json& json, Color& color) {
    const std::optional<Color> parsed = Color::Parse(json.get<std::string>());
    if (!parsed) {
        throw std::invalid_argument("expected a colour such as #2f8ff5");
    }

    color = *parsed;
}

} // namespace

Sky Sky::Load(std::string_view id) {
    const std::string file = fmt::format("config/skies/{}.json", id);
    const std::string text = ReadAsset(file);

    Sky sky;
    std::string place = file;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        using Fields = boost::describe::describe_members<Sky, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            place = fmt::format("{}: {}", file, field.name);
            Read(json.at(field.name), sky.*field.pointer);
        });
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", place, error.what()));
    }

    return sky;
}

Environment::Environment() {
    Scenes().OnSceneUnloaded.Subscribe(this, [this] { Apply({}); });
}

Environment& Environment::Current() {
    return PerRun<Environment>();
}

void Environment::Apply(const Sky& newSky) {
    sky = newSky;
    fogColor = newSky.horizon;
}

} // namespace engine
