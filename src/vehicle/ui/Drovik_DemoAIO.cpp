/*
 * Moves the demo between its menu and its sample scenes. A selector button turns its DemoScene
 * into a path and gives it to the switcher, which loads it, shows the loading screen and picks the
 * widgets that suit the destination.
 */
#include "vehicle/ui/Drovik_DemoAIO.h"

#include "engine/assets/Config.h"
#include "engine/scene/SceneLoader.h"

namespace vehicle {

const Drovik_DemoScenes& Drovik_DemoScenes::Instance() {
    return engine::LoadConfig<Drovik_DemoScenes>("vehicle/demo_scenes");
}

std::string Drovik_DemoScenes::PathOf(DemoScene scene) const {
    // Must follow the order of DemoScene, whose number is the index. A negative number becomes
    // huge as size_t and so also gives the empty path.
    const std::array paths{path_city_AIO,      path_demo_City,          path_demo_CarSelection,
                           path_demo_Damage,   path_demo_Transport,     path_demo_BlankMobile,
                           path_demo_APIBlank, path_demo_Customization, path_demo_OverrideInputs};
    const auto index = static_cast<std::size_t>(scene);
    return index < paths.size() ? paths[index] : "";
}

void Drovik_DemoAIO::LoadScene(const std::string& path) const {
    engine::Scenes().Load(path);
    loading->SetActive(true);
    DressFor(path);
}

void Drovik_DemoAIO::OnCreate() {
    // The switcher must outlive the scene it replaces to hide the loading screen afterwards.
    Object().KeepAcrossScenes();
    engine::Scenes().OnSceneLoaded.Subscribe(this, [this] {
        loading->SetActive(false);
        DressFor(engine::Scenes().ActiveName());
    });
}

void Drovik_DemoAIO::DressFor(const std::string& path) const {
    const bool isMenu = path == Drovik_DemoScenes::Instance().path_city_AIO;
    content->SetActive(isMenu);
    credits->SetActive(isMenu);
    back->SetActive(!isMenu);
}

void Drovik_UI_SceneSelector::OnClick() {
    const Drovik_DemoAIO* switcher = Drovik_DemoAIO::Instance();
    const std::string path = Drovik_DemoScenes::Instance().PathOf(demoScene);
    if (switcher != nullptr && !path.empty()) {
        switcher->LoadScene(path);
    }
}

} // namespace vehicle
