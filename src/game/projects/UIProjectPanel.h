#pragma once

#include <vector>

#include "core/audio/IAudioService.h"
#include "game/config/CarUIData.h"
#include "game/progress/CarSavable.h"
#include "game/projects/UIProjectCard.h"
#include "game/race/RatingService.h"
#include "ui/popups/BasePopup.h"

namespace game {

/// The popup that lists every project and lets the player go back to one that they own.
class UIProjectPanel final : public ui::BasePopup {
public:
    void Construct(core::ISaveService& saveService, const RaceRatingConfig& ratingConfig,
                   core::IAudioService& audioService, LevelConfigLoader& configLoader);

    void Show(const ui::PopupData& inData) override;
    void Close() override;

    /// One for each project, in order.
    std::vector<engine::Handle<UIProjectCard>> cards;
    const CarUIData* carUIData = nullptr;

private:
    void OnFirstFrame() override;
    void ShowOwned(int project, const CarDataItem& car);

    /// The share of the project's tuning slots that the car has filled.
    [[nodiscard]] float TuningShare(int project, const CarDataItem& car) const;

    core::ISaveService* _saveService = nullptr;
    const RaceRatingConfig* _ratingConfig = nullptr;
    core::IAudioService* _audioService = nullptr;
    LevelConfigLoader* _configLoader = nullptr;
};

} // namespace game
