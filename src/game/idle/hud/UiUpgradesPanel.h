#pragma once

#include <string>
#include <vector>

#include "core/audio/IAudioService.h"
#include "core/save/ISaveService.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/idle/CarUpgradesService.h"
#include "game/idle/UpgradeType.h"
#include "game/race/RatingService.h"

namespace game {

/// One upgrade's card: its level, its value, and the way to the next level.
class UiUpgradesPanel final : public engine::Component {
public:
    void Construct(CarUpgradesService& upgrades, RatingService& ratingService,
                   core::ISaveService& saveService, core::IAudioService& audioService);

    /// The reward of the card's video.
    void GrantUpgradeAds();

    UpgradeType upgradeType = UpgradeType::None;

    /// Exactly one of the three is shown.
    engine::Handle<engine::Button> currencyBuy;
    engine::Handle<engine::Button> rvBuy;
    engine::Handle<engine::SceneObject> noMoney;

    engine::Handle<engine::Text> upgradeText;
    std::vector<engine::Handle<engine::Text>> priceTexts;
    engine::Handle<engine::Text> level;

    /// A level was bought or granted on this card.
    engine::Event<> OnUpgraded;

private:
    void OnFirstFrame() override;
    void Buy();
    void FinishUpgrade();
    void Refresh();
    [[nodiscard]] std::string ValueText() const;

    CarUpgradesService* _upgrades = nullptr;
    RatingService* _ratingService = nullptr;
    core::ISaveService* _saveService = nullptr;
    core::IAudioService* _audioService = nullptr;
};

} // namespace game
