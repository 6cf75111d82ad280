/*
 * Assembles the run-long services as a tree of objects. Installers are components of the context
 * object, while most services sit on children of it, and each installer that needs a service or
 * config has it put in its field here. The curtain, the house spot and the popup canvas are
 * created as objects of their own.
 */
#include "app/ProjectContext.h"

#include "app/ProjectConfigsInstaller.h"
#include "content/shell/Curtain.h"
#include "content/shell/HouseSpotScreen.h"
#include "content/theme/Screens.h"
#include "core/ads/AdsService.h"
#include "core/ads/AdsServiceInstaller.h"
#include "core/analytics/AnalyticsService.h"
#include "core/analytics/AnalyticsServiceInstaller.h"
#include "core/audio/AudioService.h"
#include "core/audio/AudioServiceInstaller.h"
#include "core/haptics/VibrationService.h"
#include "core/haptics/VibrationServiceInstaller.h"
#include "core/pause/PauseServiceInstaller.h"
#include "core/save/SaveSystemInstaller.h"
#include "core/scenes/SceneManagmentInstaller.h"
#include "game/config/LevelConfigLoader.h"
#include "ui/pool/ObjectPool.h"
#include "ui/popups/PopupService.h"
#include "ui/signals/SignalsInstallers.h"

namespace app {

using engine::SceneObject;

namespace {

// The installers keep addresses, not copies, so the loaded configs must outlive them.
void AddConfigs(SceneObject& context) {
    auto& configs = context.Add<ProjectConfigsInstaller>();
    configs.appConfigAsset = &engine::LoadConfig<game::AppConfigAsset>(game::AppConfigAsset::FILE);
    configs.chestsInfoConfig =
        &engine::LoadConfig<game::ChestIconsConfig>(game::ChestIconsConfig::FILE);
    configs.allTuningConfig =
        &engine::LoadConfig<game::TuningLootGroup>(game::TuningLootGroup::FILE);

    context.Add<game::LevelLoaderInstaller>().levelsGroup =
        &engine::LoadConfig<game::LevelsGroup>(game::LevelsGroup::FILE);
}

void AddFeedback(SceneObject& context) {
    SceneObject& audio = context.AddChild("AudioService");
    // The provider is added as an argument, so it exists on the audio object before the service
    // that takes it is constructed.
    context.Add<core::AudioServiceInstaller>().audioService =
        audio.Add<core::AudioService>(core::AudioProvider::AddTo(audio));

    context.Add<core::VibrationServiceInstaller>().vibrationService =
        context.AddChild("VibrationService").Add<core::VibrationService>();
}

void AddAdsAndAnalytics(SceneObject& context) {
    auto& ads = context.AddChild("AdsService").Add<core::AdsService>();
    ads.network = content::BuildHouseSpot(SceneObject::Create("HouseSpot"));
    context.Add<core::AdsServiceInstaller>().adsService = ads;

    context.Add<core::AnalyticsServiceInstaller>().analyticsService =
        context.AddChild("AnalyticsService").Add<core::AnalyticsService>();
}

void AddPopupsAndPool(SceneObject& context) {
    context.Add<ui::ProjectContextSignalsInstaller>();

    SceneObject& canvas =
        content::MakeCanvas(SceneObject::Create("PopupCanvas"), content::order::POPUPS);
    // The canvas plays two parts: it carries the loader and is also the parent the loader is given
    // for its content. The popup service below reaches the loader through this same object.
    canvas.Add<ui::AddressablePopupAssetsLoader>().content = canvas;

    auto& popups = context.AddChild("PopupService").Add<ui::PopupService>();
    popups.popupAssetsLoaderObject = canvas;
    context.Add<ui::PopupServiceInstaller>().popupService = popups;

    context.Add<ui::ObjectPoolInstaller>().objectPool =
        context.AddChild("ObjectPool").Add<ui::ObjectPool>();
}

} // namespace

void BuildProjectContext() {
    SceneObject& context = SceneObject::Create("ProjectContext");

    context.Add<core::SaveSystemInstaller>();
    context.Add<core::SceneManagmentInstaller>().curtainService =
        content::BuildCurtain(SceneObject::Create("Curtain"));
    context.Add<core::PauseServiceInstaller>();

    AddConfigs(context);
    AddFeedback(context);
    AddAdsAndAnalytics(context);
    AddPopupsAndPool(context);
}

} // namespace app
