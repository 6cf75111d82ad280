#pragma once

#include "engine/ui/Text.h"
#include "highway/player/Vexar_Player.h"

namespace showroom {

/// The points of a near miss, floating beside the player's car for a moment.
class Vexar_UI_DynamicScoreDisplayer final : public engine::Component {
public:
    using Side = highway::Vexar_Player::Side;

    /// Null in a scene without one.
    [[nodiscard]] static Vexar_UI_DynamicScoreDisplayer* Instance();

    /// Anchored to the middle of the canvas.
    engine::Handle<engine::Text> scoreText;
    /// Seconds before the text fades.
    float lifeTime = 1;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void DisplayScore(int score, Side side);

    float _timer = 0;
    float _offset = 0;
};

} // namespace showroom
