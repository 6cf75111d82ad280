#pragma once

#include "engine/render/MeshRenderer.h"

namespace highway {

class Vexar_GamePlayManager;

/// Smears the texture of the road mesh on its object, more the faster the player drives.
class Vexar_BlurredRoadShader final : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<Vexar_GamePlayManager> _gameplayManager;
    engine::Handle<engine::MeshRenderer> _renderer;
};

} // namespace highway
