#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace highway {
class Vexar_Player;
}

namespace showroom {

/// The HUD of a scored run, shown from the car's spawn to its crash. Any of the texts may be left
/// out. The combo, the two stopwatches and the clock each stand on an image, which comes and goes
/// with them.
class Vexar_UI_GameplayPanel final : public engine::Component {
public:
    engine::Handle<highway::Vexar_Player> player;
    engine::Handle<engine::SceneObject> content;

    engine::Handle<engine::Text> score;
    engine::Handle<engine::Text> timeLeft;
    engine::Handle<engine::Text> combo;
    engine::Handle<engine::Text> speed;
    engine::Handle<engine::Text> distance;
    engine::Handle<engine::Text> highSpeed;
    engine::Handle<engine::Text> oppositeDirection;

    /// From 0 to 100.
    engine::Handle<engine::Slider> damageSlider;
    /// From 0 to 1.
    engine::Handle<engine::Slider> bombSlider;

private:
    /// A part of the HUD that waits beside the screen while it has nothing to say.
    struct Drawer {
        Drawer() = default;
        Drawer(const engine::UiComponent* part, float hiddenShift);

        void Slide(bool isShown) const;

        engine::Handle<engine::RectTransform> rect;
        engine::Vec2 shownPosition;
        engine::Vec2 hiddenPosition;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Follow(highway::Vexar_Player* car);

    Drawer _comboDrawer;
    Drawer _highSpeedDrawer;
    Drawer _oppositeDirectionDrawer;
    Drawer _bombDrawer;
    engine::Handle<engine::Image> _timeAttackImage;
};

} // namespace showroom
