#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace core {
class ISaveService;
} // namespace core

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class CarTuningService;
class CurrencySavable;
class RatingService;
class UiTuningButtonsGroup;
struct TuningItemConfig;

/// One row of the tuning shop.
class UiTuningButton final : public engine::Component {
public:
    void Inject(core::ISaveService& saveService, CarTuningService& tuningService,
                RatingService& ratingService);
    void SetParentGroup(UiTuningButtonsGroup& group);

    /// Makes this the button of `row`.
    void UpdateView(const TuningItemConfig& row);

    /// Also shows whether it is bought, too dear or blocked.
    void UpdateView();

    /// Not yet bought, affordable, and waiting for no other row.
    [[nodiscard]] bool CanBuy() const;

    const TuningItemConfig* config = nullptr;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> bonus;
    engine::Handle<engine::Text> blockedTitle;
    engine::Handle<engine::Button> buyButton;

    engine::Handle<engine::SceneObject> boughtState;
    engine::Handle<engine::SceneObject> buyState;
    engine::Handle<engine::SceneObject> noMoneyState;
    engine::Handle<engine::SceneObject> blockedState;

    engine::Event<const TuningItemConfig&> OnBought;

private:
    void OnFirstFrame() override;
    void OnBuyClickedHandler();

    [[nodiscard]] bool IsAffordable() const;
    [[nodiscard]] bool IsBlocked() const;

    CarTuningService* _tuningService = nullptr;
    RatingService* _ratingService = nullptr;
    CurrencySavable* _currency = nullptr;
    engine::Handle<UiTuningButtonsGroup> _group;
};

} // namespace game
