/*
 * Moves a UI element along one axis from a waiting place to the position it had on creation.
 * Animate only fetches the sound and sets `actNow`; OnFrame does the moving, and holds back while
 * the slide named in `playWhenThisEnds` has not ended. Arrive then snaps to the exact place, stops
 * the sound and starts a counter below, if there is one.
 */
#include "showroom/widgets/Vexar_UI_ButtonSlideAnimation.h"

#include "engine/scene/Time.h"
#include "highway/profile/Vexar_Settings.h"
#include "showroom/widgets/MenuSounds.h"
#include "showroom/widgets/Vexar_UI_CountAnimation.h"

namespace showroom {

using engine::Vec2;
using engine::Vec3;

namespace {

// In canvas units.
constexpr Vec2 WAITING_PLACE{2000, 1000};
constexpr float UNITS_PER_SECOND = 5000;
constexpr float ARRIVAL_DISTANCE = 0.05F;

} // namespace

void Vexar_UI_ButtonSlideAnimation::Animate() {
    _slidingAudioSource =
        SharedMenuSound(highway::Vexar_Settings::Instance().labelSlideAudioClip, false);
    actNow = true;
}

void Vexar_UI_ButtonSlideAnimation::OnCreate() {
    // Must be read before SetOffset moves the element away, as it is the goal of every slide.
    _originalPosition = Rect().AnchoredPosition();
    SetOffset();
}

void Vexar_UI_ButtonSlideAnimation::OnEnable() {
    if (actWhenEnabled) {
        endedAnimation = false;
        SetOffset();
        Animate();
    }
}

void Vexar_UI_ButtonSlideAnimation::OnFrame() {
    if (!actNow || endedAnimation || (playWhenThisEnds && !playWhenThisEnds->endedAnimation)) {
        return;
    }
    if (playSound) {
        // This is what starts the sound, so a slide that is still waiting for another stays
        // silent.
        KeepPlaying(_slidingAudioSource);
    }

    const Vec2 position{engine::MoveTowards(Vec3{Rect().AnchoredPosition(), 0},
                                            Vec3{_originalPosition, 0},
                                            engine::Time::UnscaledDelta() * UNITS_PER_SECOND)};
    Rect().SetAnchoredPosition(position);
    if (glm::distance(position, _originalPosition) < ARRIVAL_DISTANCE) {
        Arrive();
    }
}

void Vexar_UI_ButtonSlideAnimation::OnDisable() {
    StopPlaying(_slidingAudioSource);
}

// Replaces one coordinate and keeps the other: from the left, a place of (100, 50) gives a start
// of (-2000, 50). The way back is 2100 units, or 0.42 s at 5000 a second.
void Vexar_UI_ButtonSlideAnimation::SetOffset() const {
    const int axis = slideFrom == SlideFrom::Left || slideFrom == SlideFrom::Right ? 0 : 1;
    const bool isNegative = slideFrom == SlideFrom::Left || slideFrom == SlideFrom::Bottom;

    Vec2 position = _originalPosition;
    position[axis] = isNegative ? -WAITING_PLACE[axis] : WAITING_PLACE[axis];
    Rect().SetAnchoredPosition(position);
}

void Vexar_UI_ButtonSlideAnimation::Arrive() {
    Rect().SetAnchoredPosition(_originalPosition);
    StopPlaying(_slidingAudioSource);

    auto* counter = Object().GetInChildren<Vexar_UI_CountAnimation>();
    if (counter != nullptr && !counter->actNow) {
        counter->Count();
    }

    endedAnimation = true;
    // A slide that replays on enabling stays enabled; any other switches itself off once it has
    // arrived.
    SetEnabled(actWhenEnabled);
}

} // namespace showroom
