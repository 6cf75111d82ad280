/*
 * Turns the player's speed into the blur strength of the road's material each frame, and leaves
 * the material alone until there is a player.
 */
#include "highway/effects/Vexar_BlurredRoadShader.h"

#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"

namespace highway {
namespace {

/// In km/h.
constexpr float FULL_BLUR_SPEED = 160;

} // namespace

void Vexar_BlurredRoadShader::OnFirstFrame() {
    _renderer = Object().Require<engine::MeshRenderer>();
}

void Vexar_BlurredRoadShader::OnFrame() {
    if (!_gameplayManager) {
        // Asked for again each frame while empty, since the manager may appear later than the
        // road.
        _gameplayManager = Vexar_GamePlayManager::Instance();
    }

    if (_renderer && _gameplayManager && _gameplayManager->player) {
        // At 80 km/h the blur is 0.5; from 160 up it stays at 1.
        const float blur = engine::Clamp01(_gameplayManager->player->speed / FULL_BLUR_SPEED);
        _renderer->OwnMaterial().SetFloat(engine::Material::BLUR_INTENSITY, blur);
    }
}

} // namespace highway
