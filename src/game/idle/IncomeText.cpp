/*
 * Runs the short life of one payment label: fade in, rise, fade out, then release to the pool.
 */
#include "game/idle/IncomeText.h"

#include "core/helpers/Billboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldText.h"

namespace game {
namespace {

constexpr float FADE_IN_SECONDS = 0.25F;
constexpr float RISE_DELAY = 0.1F;
constexpr float FADE_OUT_SECONDS = 0.15F;

} // namespace

void IncomeText::SetText(const std::string& value) {
    text->text = "$" + value;
    text->color.a = 0;

    // A reused label may still have tweens running. Left alive, they would fight over its height
    // and opacity, and the old completion could release it too early.
    _sequence.Kill();
    engine::KillTweens(&Object());

    const engine::Tween rise = engine::TweenLocalMoveBy(Object(), engine::UP * height, durationSec)
                                   .SetEase(engine::Ease::OutBack);
    // With a durationSec of 1, the rise runs from 0.1 s to 1.1 s and the fade-out ends at 1.25 s.
    _sequence = engine::Sequence(this)
                    .Append(FadeTo(1, FADE_IN_SECONDS))
                    .Insert(RISE_DELAY, rise)
                    .Append(FadeTo(0, FADE_OUT_SECONDS));
    _sequence.OnComplete([this] { Release(); });
}

void IncomeText::ResetState() {
    PoolableBehaviour::ResetState();
    billboard->mainCamera = nullptr;
}

engine::Tween IncomeText::FadeTo(float opacity, float seconds) {
    return engine::TweenTo(
        this, [this] { return text->color.a; }, [this](float value) { text->color.a = value; },
        opacity, seconds);
}

} // namespace game
