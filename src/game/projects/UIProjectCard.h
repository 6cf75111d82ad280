#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/projects/UIProjectButtons.h"

namespace game {

/// One project in the list: an owned one with its progress, or a locked one with what it takes.
class UIProjectCard final : public engine::Component {
public:
    /// The levels count from 0, `projectNumber` from 1; `percent` is a share from 0 to 1.
    void SetUnlockData(const engine::Sprite& carSprite, int stamina, int power, int income,
                       int projectNumber, const std::string& locationName, float percent,
                       std::function<void()> onSelected);

    /// `race` is the number of the race at which the previous car earns this one.
    void SetLockData(int projectIndex, const std::string& locationName, int race);

    engine::Handle<engine::Text> projectNameText;
    engine::Handle<engine::Text> locationNameText;

    // Shown for an owned project.
    engine::Handle<engine::SceneObject> unlockBar;
    engine::Handle<engine::SceneObject> sliderGO;
    engine::Handle<engine::SceneObject> upgradeGroupGO;
    engine::Handle<UIProjectCardSelectButton> selectButton;
    engine::Handle<engine::Image> carIcon;
    engine::Handle<engine::Text> staminaText;
    engine::Handle<engine::Text> powerText;
    engine::Handle<engine::Text> incomeText;
    engine::Handle<engine::Text> percentText;
    engine::Handle<engine::Image> sliderBar;

    // Shown for a locked one.
    engine::Handle<engine::SceneObject> lockBar;
    engine::Handle<engine::SceneObject> lockCarIcon;
    engine::Handle<engine::SceneObject> lockIcon;
    engine::Handle<engine::Text> tipText;

private:
    void Show(bool isUnlocked, int projectNumber, const std::string& locationName);
};

} // namespace game
