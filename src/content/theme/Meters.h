#pragma once

#include "content/theme/Surfaces.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace content {

inline constexpr float BAR_HEIGHT = 56.0F;
inline constexpr float SLIDER_HEIGHT = 96.0F;
inline constexpr Vec2 TOGGLE_SIZE{160, 80};

struct BarView {
    SceneObject& root;

    /// Set its `fillAmount`.
    engine::Image& fill;
};

BarView AddBar(SceneObject& parent, std::string name, Tone tone, const Spot& spot);

/// A bar that is set through a slider's range and value, and lets touches pass.
engine::Slider& AddMeter(SceneObject& parent, std::string name, Tone tone, const Spot& spot);

/// A bar with a knob for the player to drag, from 0 to 1 unless given another range.
engine::Slider& AddSlider(SceneObject& parent, std::string name, Tone tone, const Spot& spot);

engine::Toggle& AddToggle(SceneObject& parent, std::string name, const Spot& spot);

/// A round dial; the lit segments follow the `fillAmount` of `fill`. Labels go on `root`.
BarView AddGauge(SceneObject& parent, std::string name, const Spot& spot);
inline constexpr Vec2 GAUGE_SIZE{280, 280};

} // namespace content
