#pragma once

#include <string>

#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "core/windows/UiWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/race/RaceSceneService.h"

namespace game {

/// Offers to revive, restart or leave a race that has run out of time.
class UiLooseWindow final : public core::UiWindow {
public:
    void Construct(core::ISceneService& sceneService, core::ISaveService& saveService,
                   RaceSceneService& raceSceneService);

    void Show() override;
    void ResetState() override;

    /// The video has been watched: the race goes on.
    void GrantRewardAds();

    engine::Handle<engine::Button> restartButton;
    engine::Handle<engine::Button> exitButton;
    engine::Handle<engine::Text> title;

    /// {0} is the number of the race.
    std::string titleTemplate;

private:
    void OnFirstFrame() override;

    engine::Handle<core::ISceneService> _sceneService;
    engine::Handle<core::ISaveService> _saveService;
    engine::Handle<RaceSceneService> _raceSceneService;
};

} // namespace game
