/*
 * Builds a speedometer on top of a gauge: a slider drives the lit segments, and labels show the
 * speed, its unit and the gear. The parts that change are returned for the caller to update.
 */
#include "content/theme/SpeedDial.h"

namespace content {

SpeedDialView AddSpeedDial(SceneObject& parent, std::string name, const Spot& spot) {
    const BarView gauge = AddGauge(parent, std::move(name), spot);
    auto& slider = gauge.root.Add<engine::Slider>();
    slider.fillImage = gauge.fill;
    // The dial only displays a value, so the player must not be able to drag it.
    slider.SetEnabled(false);

    engine::Text& speed =
        AddLabel(gauge.root, "speed", "0", TITLE.WithSize(78).Plain(palette::WHITE),
                 At(anchor::CENTER, {-3, 14}, {164, 90}));
    // Digits of equal width keep the centred number from shaking as it changes.
    speed.style.tabularDigits = true;
    AddLabel(gauge.root, "unit", "MPH", CAPTION.WithSize(26).Plain(palette::MIST),
             At(anchor::CENTER, {0, -40}, {100, 32}));

    SceneObject& gear = AddImage(gauge.root, "gear", "skin/rounded",
                                 At(anchor::BOTTOM, {0, 22}, {68, 54}), palette::GOLD)
                            .Object();
    return {slider, speed, AddLabel(gear, "gearBox", "1", LABEL.Plain(palette::INK))};
}

} // namespace content
