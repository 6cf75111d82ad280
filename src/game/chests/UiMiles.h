#pragma once

#include <functional>
#include <vector>

#include "core/save/ISaveService.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/chests/ChestData.h"
#include "game/chests/LootRarity.h"
#include "game/chests/MilesSystem.h"
#include "ui/pool/IObjectPool.h"
#include "ui/pool/PoolableBehaviour.h"

namespace game {

class MilesSavable;
struct ChestIconsConfig;

/// One coming chest on the miles bar. Its value is the miles still to go.
class UiMileSlider final : public ui::PoolableBehaviour {
public:
    void SetLimits(float min, float max) { slider->SetRange(min, max); }
    void SetValue(float value) { slider->SetValue(value); }
    void ChangeType(LootRarity rarity);

    void Show(std::function<void()> onComplete = nullptr) { ScaleIcon(1, std::move(onComplete)); }
    void Hide(std::function<void()> onComplete) { ScaleIcon(0, std::move(onComplete)); }
    void ResetState() override;

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> icon;
    const ChestIconsConfig* chestsInfoConfig = nullptr;

private:
    void ScaleIcon(float scale, std::function<void()> onComplete);
};

/// The miles label, and the next two chests on their way along the bar.
class UiMiles final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService, const ChestsConfigAssets& chests,
                   ui::IObjectPool& objectPool, MilesSystem& milesSystem);

    engine::Handle<engine::Text> milesText;
    engine::Template sliderTemplate;
    engine::Handle<engine::SceneObject> slidersParent;

private:
    void OnFirstFrame() override;
    void OnMilesChanged();
    void OnBoxClaimed();
    void OnClearUp();
    void UpdateSliders();
    void AddSlider();

    /// The first one is the next milestone's.
    std::vector<engine::Handle<UiMileSlider>> _sliders;

    const ChestsConfigAssets* _chestsConfig = nullptr;
    MilesSavable* _miles = nullptr;
    ui::IObjectPool* _objectPool = nullptr;
    MilesSystem* _milesSystem = nullptr;
};

} // namespace game
