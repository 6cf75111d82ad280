/*
 * Runs the tuning tutorial as a chain of steps that wait for events. Enough money starts
 * PointAtTuningButton(), a click on the tuning button starts PointAtCheapestRow(), a purchase
 * calls OnRowBought(), and the dialog's OnFullDialogShowed starts OfferCash(), which opens the
 * gift popup. The panel and the row to press are lifted by giving them the dimming's parent, and
 * the Home records put them back. Completion is saved in OnRowBought(), and OnCreate() starts
 * nothing once it is set.
 */
#include "game/tuning/shop/TuningTutorial.h"

#include "engine/async/Wait.h"
#include "engine/ui/Button.h"
#include "game/progress/CurrencySavable.h"
#include "game/tuning/shop/TuningTutorialData.h"
#include "game/tuning/shop/UiTuningButtonsGroup.h"
#include "ui/popups/PopupKeys.h"

namespace game {

using engine::SceneObject;

namespace {

constexpr int ANALYTICS_TUTORIAL = 2;
constexpr int DIALOG = 3;
constexpr float BUBBLE_Y = 1400.0F;

constexpr float SHOP_POLL_SECONDS = 0.2F;
constexpr int FRAMES_BEFORE_LIFT = 7;
constexpr float SECONDS_BEFORE_CASH = 3.0F;

} // namespace

TuningTutorial::Home TuningTutorial::Home::Of(const SceneObject& object) {
    return {object.Parent(), object.SiblingIndex()};
}

void TuningTutorial::Home::TakeBack(SceneObject& object) const {
    // The parent comes first, because a sibling index counts among the children of the current
    // parent.
    object.SetParent(parent.Get());
    object.SetSiblingIndex(childIndex);
}

void TuningTutorial::Construct(core::ISaveService& saveService,
                               ui::IDialogTutorialSystem& dialogTutorial,
                               ui::IPopupService& popupService,
                               core::IAnalyticsService& analyticsService,
                               core::ISceneService& sceneService) {
    _saveService = &saveService;
    _dialogTutorial = &dialogTutorial;
    _popupService = &popupService;
    _analyticsService = &analyticsService;
    _currency = &saveService.GetData<CurrencySavable>();

    // Leaving counts as a taken screen, so a tutorial that still waits for a free one does not
    // start during the change of scene.
    sceneService.OnBeforeSceneLoad.Subscribe(this, [this] { _isLeavingScene = true; });
}

void TuningTutorial::OnCreate() {
    if (_saveService->GetData<TuningTutorialData>().IsCompleted) {
        return;
    }

    _currency->OnChanged.Subscribe(this, &TuningTutorial::OnMoneyChanged);
    // Lifted again only in OfferCash(), so these parts are also out of reach while the player is
    // still saving up.
    SetRestOfUiAvailable(false);
}

void TuningTutorial::OnMoneyChanged() {
    if (_currency->Value().money >= static_cast<float>(currencyForTutorial)) {
        // Without this, further income would start the tutorial again.
        _currency->OnChanged.Unsubscribe(this);
        PointAtTuningButton();
    }
}

engine::Task<> TuningTutorial::PointAtTuningButton() {
    // The money may have come out of a chest that is still open, or during another tutorial.
    auto screenIsFree = engine::WaitWhile([this] { return IsScreenTaken(); });
    co_await screenIsFree;

    ReportStep(1);
    _dialogTutorial->OnFullDialogShowed.Subscribe(this, [this] { OfferCash(); });
    _dialogTutorial->ShowTutorial(DIALOG, ui::TutorialType::Tutorial2, true,
                                  [this] { _dialogTutorial->UpdatePositionY(BUBBLE_Y); });

    bounce->SetEnabled(true);
    tuningButtonShowPanel->SetActive(true);
    // Recorded before the move below; afterwards the object would report its lifted place instead
    // of its own.
    _panelHome = Home::Of(*tuningButtonShowPanel);
    bg1->SetActive(true);
    tuningButtonShowPanel->SetParent(bg1->Parent());

    tuningButton->onClick.Subscribe(this, [this] { PointAtCheapestRow(); });
}

engine::Task<> TuningTutorial::PointAtCheapestRow() {
    ReportStep(2);
    bounce->SetEnabled(false);
    // Without this, a later click on the button would run the whole step again.
    tuningButton->onClick.Unsubscribe(this);
    _panelHome.TakeBack(*tuningButtonShowPanel);

    _dialogTutorial->ShowNextMessage();
    bg1->SetActive(false);
    bg2->SetActive(true);

    // Waits 0.2 seconds even if the list is already filled, then looks again every 0.2 seconds
    // until there is a row.
    do {
        co_await engine::Seconds(SHOP_POLL_SECONDS);
    } while (uiTuningButtonsGroup->buttons.empty());

    // The first row is taken as it comes; prices are not compared here.
    _uiTuningButton = uiTuningButtonsGroup->buttons.front();
    _rowHome = Home::Of(_uiTuningButton->Object());

    // On a later project the row may cost more than the player has, and the dimming has no exit.
    if (!_uiTuningButton->CanBuy()) {
        // Finishes as if the purchase had happened: step 3 is reported and completion is saved.
        // The row has not been moved yet, so taking it back leaves it where it is.
        OnRowBought();
        co_return;
    }
    _uiTuningButton->OnBought.Subscribe(this, &TuningTutorial::OnRowBought);

    for (int frame = 0; frame < FRAMES_BEFORE_LIFT; ++frame) {
        co_await engine::NextFrame();
    }
    _uiTuningButton->Object().SetParent(bg2->Parent());
}

void TuningTutorial::OnRowBought() {
    ReportStep(3);
    auto& record = _saveService->GetData<TuningTutorialData>();
    // From here on a restart skips the tutorial, even if the gift has not been shown yet.
    record.IsCompleted = true;
    _saveService->SaveData(record);

    _uiTuningButton->OnBought.Unsubscribe(this);
    _rowHome.TakeBack(_uiTuningButton->Object());
    _dialogTutorial->ShowNextMessage();
}

engine::Task<> TuningTutorial::OfferCash() {
    bg2->SetActive(false);
    _dialogTutorial->OnFullDialogShowed.Unsubscribe(this);
    // The rest of the interface can be used again during the 3 seconds before the gift.
    SetRestOfUiAvailable(true);
    co_await engine::Seconds(SECONDS_BEFORE_CASH);

    ReportStep(4);
    _popupService->ShowPopupAsync(ui::PopupKeys::CARD_CASH_POPUP);
    Object().SetActive(false);
}

bool TuningTutorial::IsScreenTaken() const {
    return _isLeavingScene || _dialogTutorial->IsDialogOpen() ||
           _popupService->GetOpenPopupsCount() > 0;
}

void TuningTutorial::SetRestOfUiAvailable(bool isAvailable) const {
    for (const auto& object : disableUI) {
        object->SetActive(isAvailable);
    }
    for (const auto& button : notInteractableButtons) {
        button->SetInteractable(isAvailable);
    }
}

void TuningTutorial::ReportStep(int step) const {
    _analyticsService->TutorialStartStep(ANALYTICS_TUTORIAL, step);
}

} // namespace game
