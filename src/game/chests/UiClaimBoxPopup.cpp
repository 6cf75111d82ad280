/*
 * Fills a popup with two chest cards, one free and one for a video, and pays out at most one of
 * them. SetConfig needs the icons config from Construct. Both the free button and the video reward
 * end in Claim, which runs the stored callback and then closes the popup.
 */
#include "game/chests/UiClaimBoxPopup.h"

#include "core/audio/SoundKeys.h"

namespace game {

void UiClaimBoxCard::SetStaticData(const ChestMappingItem& chest) {
    title->text = chest.name;
    rewardDescription->text = chest.description;
    icon->sprite = chest.bigIcon;
}

void UiClaimBoxCard::SetText(UpgradeType type, int count) {
    upgradeDescription->text =
        fmt::format(fmt::runtime(upgradeTemplate), count, engine::EnumName(type));
}

void UiClaimBoxPopup::Construct(core::IAudioService& audioService,
                                const ChestIconsConfig& chestIcons) {
    _audioService = &audioService;
    _chestIcons = &chestIcons;
}

void UiClaimBoxPopup::SetConfig(const ChestData& row) {
    freeCard->SetStaticData(_chestIcons->Find(row.freeReward));
    freeCard->SetText(row.freeUpgradeType, row.freeUpgradeValue);

    rvCard->SetStaticData(_chestIcons->Find(row.rvReward));
    rvCard->SetText(row.rvUpgradeType, row.rvUpgradeValue);
}

void UiClaimBoxPopup::Show(const ui::PopupData& inData) {
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    BasePopup::Show(inData);
}

void UiClaimBoxPopup::Close() {
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);
    BasePopup::Close();
}

// Only the free card's button is wired here; the video card's claim arrives through GrandRvReward.
void UiClaimBoxPopup::OnFirstFrame() {
    freeCard->claimButton->onClick.Subscribe(this, &UiClaimBoxPopup::OnFreeClaimClicked);
}

// The callback runs before Close, so the reward is given while the popup is still open. An unset
// callback is skipped, since calling an empty std::function throws, and the popup closes all the
// same.
void UiClaimBoxPopup::Claim(const std::function<void()>& callback) {
    // A popup that cannot close yet, or is closing already, would hand out its chest twice.
    if (RefusesWhileAnimating()) {
        return;
    }

    if (callback) {
        callback();
    }
    Close();
}

} // namespace game
