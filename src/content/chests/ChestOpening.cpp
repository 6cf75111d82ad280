/*
 * Plays a chest's opening as one tween sequence, built anew each time the chest is switched on.
 * The starting pose is set first, because an earlier run leaves the chest turned and its lid open.
 * The lid, glow and burst must be assigned before the chest is enabled.
 */
#include "content/chests/ChestOpening.h"

#include "engine/scene/SceneObject.h"

namespace content {

using engine::Ease;
using engine::Euler;
using engine::TweenLocalRotation;
using engine::TweenScale;
using engine::Vec3;

namespace {

// The lid flies open on the first note of the chest's sound.
constexpr float ARRIVE_SECONDS = 0.22F;
constexpr float CROUCH_SECONDS = 0.14F;
constexpr float OPEN_SECONDS = 0.4F;
constexpr float TURN_SECONDS = 1.5F;

constexpr Vec3 SMALL{0.3F};
constexpr Vec3 CROUCHED{1.14F, 0.8F, 1.14F};
constexpr Vec3 LID_OPEN{105, 0, 0};
constexpr Vec3 FIRST_ANGLE{0, 34, 0};
constexpr Vec3 LAST_ANGLE{0, 14, 0};

} // namespace

void ChestOpening::OnEnable() {
    engine::SceneObject& chest = Object();
    chest.SetLocalScale(SMALL);
    chest.SetLocalRotation(Euler(FIRST_ANGLE));
    lid->SetLocalRotation({});
    glow->SetLocalScale(Vec3(0));

    // Appended steps follow each other: arrival ends at 0.22 s, the crouch at 0.36 s, where the
    // burst plays, and the opening at 0.76 s. The turn starts at 0 and runs on to 1.5 s.
    _sequence =
        engine::Sequence(this)
            .Append(TweenScale(chest, Vec3(1), ARRIVE_SECONDS).SetEase(Ease::OutBack))
            .Append(TweenScale(chest, CROUCHED, CROUCH_SECONDS))
            .AppendCallback([this] { burst->Play(); })
            .Append(TweenScale(chest, Vec3(1), OPEN_SECONDS).SetEase(Ease::OutBack))
            .Join(TweenLocalRotation(*lid, Euler(LID_OPEN), OPEN_SECONDS).SetEase(Ease::OutBack))
            .Join(TweenScale(*glow, Vec3(1), OPEN_SECONDS))
            .Insert(0, TweenLocalRotation(chest, Euler(LAST_ANGLE), TURN_SECONDS));
}

} // namespace content
