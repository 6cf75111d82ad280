#pragma once

#include "core/audio/IAudioService.h"
#include "core/scenes/ISceneService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

namespace game {

/// Warns that the car's rating is below the next race's, and lets the race start all the same.
class UiRatingPopup final : public ui::BasePopup {
public:
    void Construct(core::ISceneService& sceneService, core::IAudioService& audioService);

    void Show(const ui::PopupData& inData) override;
    void Close() override;

    /// Filled in by the popup's template.
    engine::Handle<engine::Text> requiredRating;
    engine::Handle<engine::Button> raceButton;
    engine::Handle<engine::Button> closeButton;

private:
    void OnFirstFrame() override;
    void StartRace();

    engine::Handle<core::ISceneService> _sceneService;
    engine::Handle<core::IAudioService> _audioService;
};

} // namespace game
