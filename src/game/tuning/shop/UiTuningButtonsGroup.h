#pragma once

#include <vector>

#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/chests/MilesSystem.h"
#include "game/config/LevelConfigLoader.h"
#include "game/race/RatingService.h"
#include "game/tuning/CarTuningService.h"
#include "game/tuning/shop/UiTuningButton.h"

namespace game {

/// The shop's buttons, side by side and cheapest first. No miles are counted while it is shown.
class UiTuningButtonsGroup final : public engine::Component {
public:
    /// Canvas units from one button to the next.
    static constexpr float BUTTON_PITCH = 230.0F;

    void Constructor(core::ISaveService& saveService, CarTuningService& tuningService,
                     LevelConfigLoader& configLoader, RatingService& ratingService,
                     engine::Container& container, MilesSystem& milesSystem);

    /// Makes a button for each row of the current project, in place of any there are.
    void CreateRuntime();
    void RemoveAll();
    void NotifyChanges() const;

    engine::Template buttonTemplate;
    std::vector<engine::Handle<UiTuningButton>> buttons;

private:
    void OnEnable() override { BlockMiles(true); }
    void OnDisable() override { BlockMiles(false); }

    void BlockMiles(bool isBlocked) const;
    [[nodiscard]] std::vector<const TuningItemConfig*> RowsByPrice() const;
    void AddButton(const TuningItemConfig& row);

    core::ISaveService* _saveService = nullptr;
    CarTuningService* _tuningService = nullptr;
    LevelConfigLoader* _configLoader = nullptr;
    RatingService* _ratingService = nullptr;
    engine::Container* _container = nullptr;
    engine::Handle<MilesSystem> _milesSystem;
};

} // namespace game
