/*
 * Turns each near miss into a short-lived text that trails the player's car. The event handler
 * sets the text, a sideways offset and a timer. OnFrame runs the timer down and derives the text's
 * alpha from it, while OnLateFrame eases the text towards the car's place on the canvas.
 */
#include "showroom/run/Vexar_UI_DynamicScoreDisplayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasFrame.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/profile/Vexar_Settings.h"
#include "showroom/widgets/MenuSounds.h"

namespace showroom {

using engine::Time;
using highway::Vexar_Player;

namespace {

constexpr float SIDE_OFFSET = 185;
constexpr float FADE_RESPONSE = 10;
constexpr float FOLLOW_RESPONSE = 3;

} // namespace

Vexar_UI_DynamicScoreDisplayer* Vexar_UI_DynamicScoreDisplayer::Instance() {
    return engine::FindInstance<Vexar_UI_DynamicScoreDisplayer>();
}

void Vexar_UI_DynamicScoreDisplayer::OnEnable() {
    Vexar_Player::OnNearMiss().Subscribe(this, [this](Vexar_Player& /*player*/, int score,
                                                      Side side) { DisplayScore(score, side); });
}

void Vexar_UI_DynamicScoreDisplayer::OnFrame() {
    _timer = std::max(_timer - Time::Delta(), 0.0F);

    float& alpha = scoreText->color.a;
    // Fully opaque while the timer runs, then a share of the remaining alpha goes each frame: at
    // 0.02 s a fifth, so 1, 0.8, 0.64.
    alpha = _timer > 0 ? 1 : engine::Lerp(alpha, 0, Time::Delta() * FADE_RESPONSE);
}

void Vexar_UI_DynamicScoreDisplayer::OnLateFrame() {
    const auto* gameplayManager = highway::Vexar_GamePlayManager::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (gameplayManager == nullptr || !gameplayManager->player || camera == nullptr) {
        return;
    }

    const engine::Vec2 pixel{camera->WorldToScreen(gameplayManager->player->Object().Position())};
    // The pixel position becomes canvas units before the offset is added, so SIDE_OFFSET is a
    // canvas distance and not a count of pixels.
    const engine::Vec2 target =
        engine::CanvasFrame::Current().FromPixels(pixel) + engine::Vec2{_offset, 0};

    engine::RectTransform& rect = scoreText->Rect();
    rect.SetAnchoredPosition(
        engine::Lerp(rect.AnchoredPosition(), target, Time::Delta() * FOLLOW_RESPONSE));
}

void Vexar_UI_DynamicScoreDisplayer::OnDisable() {
    Vexar_Player::OnNearMiss().Unsubscribe(this);
}

void Vexar_UI_DynamicScoreDisplayer::DisplayScore(int score, Side side) {
    switch (side) {
        case Side::Left:
            _offset = -SIDE_OFFSET;
            break;
        case Side::Right:
            _offset = SIDE_OFFSET;
            break;
        case Side::Center:
            _offset = 0;
            break;
        default:
            // An unknown side leaves the text, the timer and the offset as they were, and plays no
            // sound.
            return;
    }

    scoreText->text = fmt::format("+{}", score);
    // A near miss during the display replaces the points and starts the full time again; nothing
    // is added up.
    _timer = lifeTime;
    PlayMenuSound(Object(), highway::Vexar_Settings::Instance().nearMissAudioClip);
}

} // namespace showroom
