#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/scene/Find.h"
#include "vehicle/ui/KitButton.h"

namespace vehicle {

enum class DemoScene {
    AIO,
    City,
    CitySelectVehicle,
    Damage,
    Transport,
    Blank,
    BlankAPI,
    BlankCustomization,
    BlankOverrideInputs,
};

/// The names of the kit's demo scenes, from config/vehicle/demo_scenes.json. That of a scene which
/// does not exist is empty.
struct Drovik_DemoScenes {
    [[nodiscard]] static const Drovik_DemoScenes& Instance();
    [[nodiscard]] std::string PathOf(DemoScene scene) const;

    std::string path_city_AIO;
    std::string path_demo_City;
    std::string path_demo_CarSelection;
    std::string path_demo_Damage;
    std::string path_demo_Transport;
    std::string path_demo_BlankMobile;
    std::string path_demo_APIBlank;
    std::string path_demo_Customization;
    std::string path_demo_OverrideInputs;
};
BOOST_DESCRIBE_STRUCT(Drovik_DemoScenes, (),
                      (path_city_AIO, path_demo_City, path_demo_CarSelection, path_demo_Damage,
                       path_demo_Transport, path_demo_BlankMobile, path_demo_APIBlank,
                       path_demo_Customization, path_demo_OverrideInputs))

/// The scene switcher, which outlives the scenes: a menu in the AIO scene and a way back to it in
/// all others.
class Drovik_DemoAIO final : public engine::Component {
public:
    /// Null when the run has none.
    [[nodiscard]] static Drovik_DemoAIO* Instance() {
        return engine::FindInstance<Drovik_DemoAIO>();
    }

    void LoadScene(const std::string& path) const;

    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::SceneObject> loading;
    engine::Handle<engine::SceneObject> credits;
    engine::Handle<engine::SceneObject> back;

private:
    void OnCreate() override;
    void DressFor(const std::string& path) const;
};

class Drovik_UI_SceneSelector final : public KitButton {
public:
    void OnClick() override;

    DemoScene demoScene = DemoScene::AIO;
};

} // namespace vehicle
