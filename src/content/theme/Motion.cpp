/*
 * Cosmetic motions that write to their object's transform, timed by the wall clock. Pulse and Bob
 * read one shared beat worked out from the time itself.
 */
#include "content/theme/Motion.h"

#include "engine/ui/RectTransform.h"

namespace content {

using engine::Clock;
using engine::Time;
using engine::Vec3;

namespace {

constexpr float POP_START_SCALE = 0.8F;
constexpr float POP_SECONDS = 0.28F;
constexpr double BEAT_SECONDS = 1.1;

/// Runs smoothly from 0 to 1 and back, in step for everything on the screen.
float Beat() {
    // Reduced to the range 0 to 1 in double before narrowing, since a float would lose the
    // fraction of a large reading.
    const auto phase = static_cast<float>(std::fmod(Time::Now(Clock::Wall) / BEAT_SECONDS, 1.0));
    // A phase of 0.25 gives 0.5, and 0.5 gives the peak of 1.
    return (1 - std::cos(phase * 2 * engine::PI)) / 2;
}

} // namespace

void PopIn::OnEnable() {
    Object().SetLocalScale(Vec3(POP_START_SCALE));

    // A tween left from an earlier showing would fight the new one over the scale.
    _spring.Kill();
    _spring = engine::TweenScale(Object(), Vec3(1), POP_SECONDS)
                  .SetEase(engine::Ease::OutBack)
                  .SetClock(Clock::Wall);
}

void Spin::OnFrame() {
    Object().Rotate({0, 0, -_degreesPerSecond * Time::Delta(Clock::Wall)});
}

void Pulse::OnFrame() {
    Object().SetLocalScale(Vec3(1 + _depth * Beat()));
}

void Pulse::OnDisable() {
    // Otherwise an object switched off in mid-beat would stay enlarged.
    Object().SetLocalScale(Vec3(1));
}

void Bob::OnFrame() {
    auto& rect = Object().Require<engine::RectTransform>();
    const engine::Vec2 offset = _reach * Beat();

    // Moves by the change in offset only, so a position set by other code is kept: from offset 4
    // to 6 it moves by 2.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + offset - _offset);
    _offset = offset;
}

} // namespace content
