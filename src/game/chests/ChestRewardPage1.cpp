#include "game/chests/ChestRewardPage1.h"

#include "core/audio/SoundKeys.h"
#include "engine/render/RenderTexture.h"

namespace game {

void ChestRewardPage1::Construct(ChestRenderService& chestRender,
                                 core::IVibrationsService& vibrationsService,
                                 core::IAudioService& audioService) {
    _chestRender = chestRender;
    _vibrationsService = &vibrationsService;
    _audioService = &audioService;
}

void ChestRewardPage1::Animate(LootRarity rarity) {
    rawImage->texture = _chestRender->RenderTexture();
    _chestRender->ShowByType(rarity);

    _audioService->PlaySound(core::SoundKeys::CHEST_OPEN);
    _vibrationsService->PlayVibration(core::HapticTypes::MediumImpact);
}

// A chest that is left standing would be filmed in every frame from now on.
void ChestRewardPage1::OnDisable() {
    if (_chestRender) {
        _chestRender->HideAll();
    }
}

} // namespace game
