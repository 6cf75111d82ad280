/*
 * Keeps three small displays in step with the saved data: the shop's progress bar, the counter on
 * the tuning button and the dot for the garage. Each gets its pointers by injection, draws itself
 * once and then redraws on a change event. The bar and the badge both count bought rows through
 * the tuning service, but the bar listens to the car's data and the badge to the money.
 */
#include "game/tuning/shop/TuningIndicators.h"

#include <fmt/format.h>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float PERCENT = 100.0F;

} // namespace

void UiTuningSlider::Constructor(CarTuningService& tuningService, core::ISaveService& saveService,
                                 LevelConfigLoader& configLoader) {
    _tuningService = &tuningService;
    _carSavable = &saveService.GetData<CarSavable>();
    _rows = &*configLoader.GetCached().tuningConfig;
}

void UiTuningSlider::OnEnable() {
    slider->SetMaxValue(PERCENT);
    // Drawing at each enabling catches up with changes made while the bar was off and not
    // subscribed.
    Redraw();
    _carSavable->OnChanged.Subscribe(this, &UiTuningSlider::Redraw);
}

void UiTuningSlider::Redraw() const {
    const auto bought = static_cast<float>(_tuningService->CountBought(*_rows));
    const auto total = static_cast<float>(_rows->List().size());
    // 3 bought rows of 8 give 37.5; a config without rows gives 0 instead of a division by zero.
    const float value = total > 0 ? bought / total * PERCENT : 0;

    counter->text = engine::FormatGrouped(value) + "%";
    slider->SetValue(value);
}

void UiTuningBadge::Constructor(CarTuningService& tuningService, core::ISaveService& saveService,
                                LevelConfigLoader& configLoader) {
    _tuningService = &tuningService;
    _currency = &saveService.GetData<CurrencySavable>();
    _rows = &*configLoader.GetCached().tuningConfig;
}

void UiTuningBadge::OnFirstFrame() {
    Redraw();
    _currency->OnChanged.Subscribe(this, &UiTuningBadge::Redraw);
}

void UiTuningBadge::Redraw() const {
    const std::vector<TuningItemConfig>& rows = _rows->List();
    counter->text = fmt::format("{}/{}", _tuningService->CountBought(*_rows), rows.size());

    // A price equal to the money counts as covered: 50 against 50 shows the icon.
    icon->Object().SetActive(std::ranges::any_of(rows, [this](const TuningItemConfig& row) {
        return !_tuningService->IsBought(row) &&
               static_cast<float>(row.price) <= _currency->Value().money;
    }));
}

void UiGarageButtonNotification::Construct(core::ISaveService& saveService) {
    _carSavable = &saveService.GetData<CarSavable>();
}

void UiGarageButtonNotification::OnFirstFrame() {
    Check();
    _carSavable->OnChanged.Subscribe(this, &UiGarageButtonNotification::Check);
}

void UiGarageButtonNotification::Check() const {
    // Looked up anew at each check, so that the dot is about the car that is current now.
    const CarDataItem& car = _carSavable->Value().CurrentCar();
    notificationGO->SetActive(std::ranges::any_of(car.ownedTuning, [&car](const auto& owned) {
        return owned.IsNewUnlocked && car.IsTuningAvailable(owned.slotId);
    }));
}

} // namespace game
