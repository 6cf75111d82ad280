#pragma once

#include <vector>

#include "core/analytics/IAnalyticsService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "ui/dialog/IDialogTutorialSystem.h"
#include "ui/popups/IPopupService.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class CurrencySavable;
class UiTuningButton;
class UiTuningButtonsGroup;

/// Once the player has saved up a little: leads to the shop and through the first purchase, and
/// ends with a gift of cash.
class TuningTutorial final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService, ui::IDialogTutorialSystem& dialogTutorial,
                   ui::IPopupService& popupService, core::IAnalyticsService& analyticsService,
                   core::ISceneService& sceneService);

    /// Out of the player's reach until the tutorial is over.
    std::vector<engine::Handle<engine::Button>> notInteractableButtons;
    std::vector<engine::Handle<engine::SceneObject>> disableUI;

    int currencyForTutorial = 80;

    /// The way into the shop, what holds it, and what draws the eye to it while enabled.
    engine::Handle<engine::Button> tuningButton;
    engine::Handle<engine::SceneObject> tuningButtonShowPanel;
    engine::Handle<engine::Component> bounce;

    /// The dimming behind the tuning button, and that behind the row to buy.
    engine::Handle<engine::SceneObject> bg1;
    engine::Handle<engine::SceneObject> bg2;

    engine::Handle<UiTuningButtonsGroup> uiTuningButtonsGroup;

private:
    /// Where something that was lifted above the dimming belongs.
    struct Home {
        static Home Of(const engine::SceneObject& object);
        void TakeBack(engine::SceneObject& object) const;

        engine::Handle<engine::SceneObject> parent;
        int childIndex = 0;
    };

    void OnCreate() override;

    void OnMoneyChanged();
    engine::Task<> PointAtTuningButton();
    engine::Task<> PointAtCheapestRow();
    void OnRowBought();
    engine::Task<> OfferCash();

    [[nodiscard]] bool IsScreenTaken() const;
    void SetRestOfUiAvailable(bool isAvailable) const;
    void ReportStep(int step) const;

    core::ISaveService* _saveService = nullptr;
    ui::IDialogTutorialSystem* _dialogTutorial = nullptr;
    ui::IPopupService* _popupService = nullptr;
    core::IAnalyticsService* _analyticsService = nullptr;
    CurrencySavable* _currency = nullptr;

    engine::Handle<UiTuningButton> _uiTuningButton;
    Home _panelHome;
    Home _rowHome;
    bool _isLeavingScene = false;
};

} // namespace game
