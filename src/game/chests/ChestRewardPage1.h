#pragma once

#include "core/audio/IAudioService.h"
#include "core/haptics/IVibrationsService.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"
#include "game/chests/ChestRenderService.h"
#include "game/chests/LootRarity.h"

namespace game {

/// The chest popup's first page, on which the chest bursts open.
class ChestRewardPage1 final : public engine::Component {
public:
    void Construct(ChestRenderService& chestRender, core::IVibrationsService& vibrationsService,
                   core::IAudioService& audioService);

    void Animate(LootRarity rarity);

    /// For trying the page out.
    void ShowRareDebug() { Animate(LootRarity::Rare); }

    engine::Handle<engine::RawImage> rawImage;

private:
    void OnDisable() override;

    engine::Handle<ChestRenderService> _chestRender;
    core::IVibrationsService* _vibrationsService = nullptr;
    core::IAudioService* _audioService = nullptr;
};

} // namespace game
