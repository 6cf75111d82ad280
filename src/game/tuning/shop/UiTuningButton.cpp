/*
 * Draws one row of the tuning shop and handles its purchase. The UpdateView() that takes a row
 * fills in what the config alone decides; the one without repeats that and adds the player's
 * state. A change of money triggers the second, so config must point at a row by then. A purchase
 * goes to the tuning and rating services, then refreshes this button and its group, and finally
 * tells the listeners of OnBought.
 */
#include "game/tuning/shop/UiTuningButton.h"

#include <fmt/format.h>

#include "core/shared/NumberShortener.h"
#include "engine/assets/EnumNames.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/CurrencySavable.h"
#include "game/tuning/shop/UiTuningButtonsGroup.h"

namespace game {

namespace {

std::string BonusText(const TuningItemConfig& row) {
    return engine::ToUpper(
        fmt::format("+ {} {}", row.upgradeValue, engine::EnumName(row.upgradeType)));
}

} // namespace

void UiTuningButton::Inject(core::ISaveService& saveService, CarTuningService& tuningService,
                            RatingService& ratingService) {
    _tuningService = &tuningService;
    _ratingService = &ratingService;

    // Injecting the button a second time would otherwise subscribe it twice.
    if (_currency == nullptr) {
        _currency = &saveService.GetData<CurrencySavable>();
        _currency->OnChanged.Subscribe(this, [this] { UpdateView(); });
    }
}

void UiTuningButton::SetParentGroup(UiTuningButtonsGroup& group) {
    _group = group;
}

void UiTuningButton::UpdateView(const TuningItemConfig& row) {
    // Only the address is kept, so the row must live as long as the button uses it.
    config = &row;

    icon->sprite = row.icon;
    title->text = row.description;
    price->text = core::NumberShortener::Convert(static_cast<float>(row.price));
    bonus->text = BonusText(row);

    // The player's car is not consulted here, so any dependence shows as blocked; the other
    // UpdateView() corrects this for a row not yet bought.
    blockedState->SetActive(!row.dependenceOnId.empty());
    blockedTitle->text = row.dependenceDescription;
}

void UiTuningButton::UpdateView() {
    UpdateView(*config);

    const bool isBought = _tuningService->IsBought(*config);
    boughtState->SetActive(isBought);
    buyState->SetActive(!isBought);

    if (!isBought) {
        noMoneyState->SetActive(!IsAffordable());
        blockedState->SetActive(IsBlocked());
    }
    buyButton->SetInteractable(CanBuy());
}

bool UiTuningButton::CanBuy() const {
    return !_tuningService->IsBought(*config) && IsAffordable() && !IsBlocked();
}

void UiTuningButton::OnFirstFrame() {
    buyButton->onClick.Subscribe(this, &UiTuningButton::OnBuyClickedHandler);
}

void UiTuningButton::OnBuyClickedHandler() {
    // Unlock() leaves this check to its caller, so it is made again at the moment of the click.
    if (!CanBuy()) {
        return;
    }

    // The task is not awaited: payment and saving are done when the call returns, so the lines
    // below work with the new state without waiting for the part to appear.
    _tuningService->Unlock(config->id, *config);
    _ratingService->AddRating(config->upgradeType);

    UpdateView();
    _group->NotifyChanges();
    OnBought.Invoke(*config);
}

bool UiTuningButton::IsAffordable() const {
    return _currency->Value().money >= static_cast<float>(config->price);
}

bool UiTuningButton::IsBlocked() const {
    return !config->dependenceOnId.empty() &&
           !_tuningService->CurrentCar().IsTuningAvailable(config->dependenceOnId);
}

} // namespace game
