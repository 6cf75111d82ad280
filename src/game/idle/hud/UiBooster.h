#pragma once

#include "engine/ui/Button.h"
#include "game/idle/BoostersService.h"
#include "game/idle/hud/UiBoosterTimer.h"

namespace game {

/// A booster's button, which changes places with its timer while the booster runs.
class UiBooster : public engine::Component {
public:
    void Construct(BoostersService& boosters) { _boosters = &boosters; }

    /// The reward of the booster's video.
    void GrantRewardBoost();

    /// Slides the button in and the timer out, or the reverse.
    void SetActive(bool showsButton);

    BoosterType boosterType = BoosterType::None;
    engine::Handle<engine::Button> useButton;
    engine::Handle<UiBoosterTimer> boosterTimer;

protected:
    void OnFirstFrame() override;

    [[nodiscard]] BoostersService& Boosters() const { return *_boosters; }
    [[nodiscard]] BoosterProcessor& Processor() const {
        return _boosters->GetProcessor(boosterType);
    }

private:
    BoostersService* _boosters = nullptr;
    float _buttonStartX = 0;
    float _timerStartX = 0;
};

/// The super car's button: free after a cooldown, and to be had earlier for a video.
class UiSuperCarBooster final : public UiBooster {
public:
    engine::Handle<UiBoosterTimer> cooldownTimer;
    std::string textCooldownDone = "FREE";

    /// The first covers the use button during the cooldown; the second adorns it afterwards.
    engine::Handle<engine::SceneObject> adsButton;
    engine::Handle<engine::SceneObject> boostButton;

private:
    void OnFirstFrame() override;
    void OnFrame() override { _cooldown.Update(); }
    void FollowSuperCar(bool isActive);
    void StartCooldown();
    void FinishCooldown();
    void ShowFree(bool isFree);

    core::CountdownTimer _cooldown;
};

/// Keeps the main boosters and the super car from running together, by hiding the buttons of one
/// group while the other runs.
class UiBoostersSwitcher final : public engine::Component {
public:
    void Construct(BoostersService& boosters) { _boosters = &boosters; }

    engine::Handle<UiBooster> carBooster;
    engine::Handle<engine::SceneObject> mainBoosters;

private:
    void OnFirstFrame() override;
    void FollowMainBooster(bool isActive);

    BoostersService* _boosters = nullptr;
};

} // namespace game
