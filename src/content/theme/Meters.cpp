/*
 * Builds bars, meters, sliders, toggles and gauges from skin sprites. AddBar is the base: it
 * returns a track and its fill, which AddMeter and AddSlider hand to an engine Slider that they
 * create. Toggles and gauges are made of two layers instead, with the upper one showing the
 * switched-on or lit state.
 */
#include "content/theme/Meters.h"

namespace content {

using engine::Image;
using engine::Slider;

namespace {

constexpr float TRACK_OUTLINE = 5.0F;
constexpr float KNOB_SIZE = 88.0F;
constexpr float GAUGE_SWEEP = 252.0F;

void AddToggleState(SceneObject& state, engine::Sprite track, Side knobSide) {
    AddImage(state, "track", std::move(track), Fill());
    // As wide as TOGGLE_SIZE is high, which makes the knob square on a toggle of that size.
    AddImage(state, "knob", "skin/knob", Along(knobSide, TOGGLE_SIZE.y));
}

} // namespace

BarView AddBar(SceneObject& parent, std::string name, Tone tone, const Spot& spot) {
    SceneObject& track = AddImage(parent, std::move(name), "skin/track", spot).Object();
    return {track,
            AddImage(track, "fill", SkinSprite("fill", tone), Fill(Insets::All(TRACK_OUTLINE)))};
}

Slider& AddMeter(SceneObject& parent, std::string name, Tone tone, const Spot& spot) {
    const BarView bar = AddBar(parent, std::move(name), tone, spot);

    auto& slider = bar.root.Add<Slider>();
    slider.fillImage = bar.fill;
    // A meter has no handle and only displays a value, so its Slider is disabled as a control.
    slider.SetEnabled(false);
    return slider;
}

Slider& AddSlider(SceneObject& parent, std::string name, Tone tone, const Spot& spot) {
    auto& slider = AddAt<Slider>(parent, std::move(name), spot);

    // The track is inset by 22 at each end and centred in the slider's height. The knob's centre
    // stops 44 from the end, so the track still shows 22 beyond it.
    const Insets trackRoom = Insets::Symmetric(KNOB_SIZE / 4, (SLIDER_HEIGHT - BAR_HEIGHT) / 2);
    slider.fillImage = AddBar(slider.Object(), "track", tone, Fill(trackRoom)).fill;

    // Half a knob at each end keeps the whole knob inside the slider at its lowest and highest
    // value.
    const Insets travelRoom = Insets::Symmetric(KNOB_SIZE / 2, 0);
    SceneObject& travel = AddGroup(slider.Object(), "travel", Fill(travelRoom));
    slider.handle = AddImage(travel, "knob", "skin/knob", Sized(Vec2(KNOB_SIZE))).Rect();
    return slider;
}

engine::Toggle& AddToggle(SceneObject& parent, std::string name, const Spot& spot) {
    auto& toggle = AddAt<engine::Toggle>(parent, std::move(name), spot);
    AddToggleState(AddGroup(toggle.Object(), "off"), "skin/track", Side::Left);

    // It covers the other state completely.
    toggle.checkmark = AddGroup(toggle.Object(), "on");
    // Added after the "off" state so that it lies on top, with its knob on the opposite side.
    AddToggleState(*toggle.checkmark, "skin/toggle_on", Side::Right);
    return toggle;
}

BarView AddGauge(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& dial = AddImage(parent, std::move(name), "skin/gauge", spot).Object();

    Image& lit = AddImage(dial, "fill", "skin/gauge_lit");
    lit.fillMethod = engine::FillMethod::Radial;
    // Starting at minus half the sweep centres it: the arc runs from -126 to 126 degrees and
    // leaves 108 open.
    lit.radialStart = -GAUGE_SWEEP / 2;
    lit.radialSweep = GAUGE_SWEEP;
    lit.fillAmount = 0.0F;
    return {dial, lit};
}

} // namespace content
