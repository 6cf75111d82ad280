#pragma once

#include "engine/scene/Component.h"
#include "game/config/LevelConfigLoader.h"
#include "game/progress/CurrencySavable.h"
#include "game/tuning/CarTuningService.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace game {

/// The shop's progress bar: the share of its rows that are bought.
class UiTuningSlider final : public engine::Component {
public:
    void Constructor(CarTuningService& tuningService, core::ISaveService& saveService,
                     LevelConfigLoader& configLoader);

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> counter;

private:
    void OnEnable() override;
    void OnDisable() override { _carSavable->OnChanged.Unsubscribe(this); }
    void Redraw() const;

    CarTuningService* _tuningService = nullptr;
    CarSavable* _carSavable = nullptr;
    const TuningConfig* _rows = nullptr;
};

/// On the tuning button: how many rows are bought, and an icon while the money covers another.
class UiTuningBadge final : public engine::Component {
public:
    void Constructor(CarTuningService& tuningService, core::ISaveService& saveService,
                     LevelConfigLoader& configLoader);

    engine::Handle<engine::Text> counter;
    engine::Handle<engine::Image> icon;

private:
    void OnFirstFrame() override;
    void Redraw() const;

    CarTuningService* _tuningService = nullptr;
    CurrencySavable* _currency = nullptr;
    const TuningConfig* _rows = nullptr;
};

/// The garage button's dot: on while a variant that could be equipped has not been looked at.
class UiGarageButtonNotification final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService);

    engine::Handle<engine::SceneObject> notificationGO;

private:
    void OnFirstFrame() override;
    void Check() const;

    CarSavable* _carSavable = nullptr;
};

} // namespace game
