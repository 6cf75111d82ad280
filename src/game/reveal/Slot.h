#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One cell of a reel of the slot machine.
class Slot : public engine::UiComponent {
public:
    virtual void UpdateColor(engine::Color color) = 0;

    /// The cell's full colour, which it has on the centre line.
    engine::Color InitColor = engine::WHITE;
};

/// A cell that shows the picture of a car.
class CarSlot final : public Slot {
public:
    void SetSprite(const engine::Sprite& sprite) { image->sprite = sprite; }
    [[nodiscard]] const engine::Sprite& GetSprite() const { return image->sprite; }
    void UpdateColor(engine::Color color) override { image->color = color; }

    engine::Handle<engine::Image> image;
};

/// A cell that shows the name of a location.
class LocationSlot final : public Slot {
public:
    void SetText(const std::string& name) { text->text = name; }
    [[nodiscard]] const std::string& GetText() const { return text->text; }
    void UpdateColor(engine::Color color) override { text->color = color; }

    engine::Handle<engine::Text> text;
};

} // namespace game
