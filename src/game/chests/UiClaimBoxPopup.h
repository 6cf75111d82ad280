#pragma once

#include <functional>
#include <string>

#include "core/audio/IAudioService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chests/ChestData.h"
#include "game/config/ChestIconsConfig.h"
#include "ui/popups/BasePopup.h"

namespace game {

/// One of the two chests on offer.
class UiClaimBoxCard final : public engine::Component {
public:
    void SetStaticData(const ChestMappingItem& chest);
    void SetText(UpgradeType type, int count);

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> rewardDescription;
    engine::Handle<engine::Text> upgradeDescription;
    engine::Handle<engine::Image> icon;

    /// {0} is the number of levels and {1} their kind.
    std::string upgradeTemplate = "<size=35>+{0} </size> {1} UPGRADE";
    engine::Handle<engine::Button> claimButton;
};

/// Offers a milestone's chest for free, or a better one for a video.
class UiClaimBoxPopup final : public ui::BasePopup {
public:
    void Construct(core::IAudioService& audioService, const ChestIconsConfig& chestIcons);

    void SetConfig(const ChestData& row);
    void SetOnFreeClaim(std::function<void()> callback) { _onFreeClaim = std::move(callback); }
    void SetOnRvClaim(std::function<void()> callback) { _onRvClaim = std::move(callback); }

    void OnFreeClaimClicked() { Claim(_onFreeClaim); }

    /// The reward of the video.
    void GrandRvReward() { Claim(_onRvClaim); }

    /// Gives the chest up.
    void CloseDefault() { Close(); }

    void Show(const ui::PopupData& inData) override;
    void Close() override;

    engine::Handle<UiClaimBoxCard> freeCard;
    engine::Handle<UiClaimBoxCard> rvCard;

private:
    void OnFirstFrame() override;
    void Claim(const std::function<void()>& callback);

    std::function<void()> _onFreeClaim;
    std::function<void()> _onRvClaim;
    core::IAudioService* _audioService = nullptr;
    const ChestIconsConfig* _chestIcons = nullptr;
};

} // namespace game
