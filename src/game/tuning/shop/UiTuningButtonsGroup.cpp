/*
 * Fills the tuning shop with one button per config row, cheapest first, at a fixed spacing.
 * Constructor has to store the services before CreateRuntime runs, because the rows are read
 * through them and new buttons are handed them. CreateRuntime then clears the old buttons, sorts
 * the rows, adds a button for each and sizes the strip to fit.
 */
#include "game/tuning/shop/UiTuningButtonsGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::RectTransform;

void UiTuningButtonsGroup::Constructor(core::ISaveService& saveService,
                                       CarTuningService& tuningService,
                                       LevelConfigLoader& configLoader,
                                       RatingService& ratingService, engine::Container& container,
                                       MilesSystem& milesSystem) {
    _saveService = &saveService;
    _tuningService = &tuningService;
    _configLoader = &configLoader;
    _ratingService = &ratingService;
    _container = &container;
    _milesSystem = milesSystem;
}

void UiTuningButtonsGroup::CreateRuntime() {
    RemoveAll();
    for (const TuningItemConfig* row : RowsByPrice()) {
        AddButton(*row);
    }

    // Four buttons make a strip of 920 units; the last is centred at 805, half a pitch from the
    // end.
    Object().Require<RectTransform>().SetWidth(BUTTON_PITCH * static_cast<float>(buttons.size()));
}

void UiTuningButtonsGroup::RemoveAll() {
    // The objects and the handles go together, or NotifyChanges would walk handles to destroyed
    // buttons.
    Object().DestroyChildren();
    buttons.clear();
}

void UiTuningButtonsGroup::NotifyChanges() const {
    for (const auto& button : buttons) {
        button->UpdateView();
    }
}

void UiTuningButtonsGroup::BlockMiles(bool isBlocked) const {
    // The handle is empty until Constructor has run; enabling or disabling before that changes
    // nothing.
    if (_milesSystem) {
        _milesSystem->SetBlockedByTuningUI(isBlocked);
    }
}

std::vector<const TuningItemConfig*> UiTuningButtonsGroup::RowsByPrice() const {
    std::vector<const TuningItemConfig*> rows;
    for (const TuningItemConfig& row : _configLoader->GetCached().tuningConfig->List()) {
        // These point at the list's own rows, so they hold only as long as that list does.
        rows.push_back(&row);
    }

    // A stable sort keeps rows of equal price in their config order.
    std::ranges::stable_sort(rows, {}, &TuningItemConfig::price);
    return rows;
}

void UiTuningButtonsGroup::AddButton(const TuningItemConfig& row) {
    engine::SceneObject& object = engine::Instantiate(buttonTemplate, &Object(), _container);

    // Placed for good, so that the others stand still while the tutorial borrows one.
    const float middle = BUTTON_PITCH * (static_cast<float>(buttons.size()) + 0.5F);
    // With both anchors on the left, positions count from the strip's left edge: 115 for the first
    // button, 345 for the second.
    object.Require<RectTransform>()
        .SetAnchors(engine::anchor::LEFT, engine::anchor::LEFT)
        .SetAnchoredPosition({middle, 0});

    auto& button = object.Require<UiTuningButton>();
    button.Inject(*_saveService, *_tuningService, *_ratingService);
    button.UpdateView(row);
    button.SetParentGroup(*this);
    // Appended last, since the position above is worked out from the number of buttons already
    // placed.
    buttons.emplace_back(button);
}

} // namespace game
