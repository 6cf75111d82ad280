/*
 * Keeps the miles label and up to two chest sliders in step with the saved miles. Construct
 * subscribes to three events of the save: a change refreshes the label and sliders, a claim
 * retires the front slider, and a forced clear-up returns them all to the pool. The order of the
 * slider list carries meaning, as slider i shows the distance to upcoming chest i.
 */
#include "game/chests/UiMiles.h"

#include "engine/text/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ChestIconsConfig.h"
#include "game/progress/MilesSavable.h"

namespace game {

using engine::Vec3;

namespace {

constexpr std::size_t MAX_SLIDERS = 2;
constexpr float BAR_MILES = 1.9F;
constexpr float ICON_SECONDS = 0.25F;

} // namespace

void UiMileSlider::ChangeType(LootRarity rarity) {
    icon->sprite = chestsInfoConfig->Find(rarity).smallIcon;
}

// The tween is killed before the scale is zeroed, or it would go on writing its own scale over it.
// At zero, a reused slider's icon is ready to grow in Show.
void UiMileSlider::ResetState() {
    PoolableBehaviour::ResetState();
    Object().ResetLocalPose();

    engine::KillTweens(&icon->Object());
    icon->Object().SetLocalScale(Vec3(0));
}

// Killing the earlier tween keeps a Show and a Hide from driving the same scale at once.
void UiMileSlider::ScaleIcon(float scale, std::function<void()> onComplete) {
    engine::KillTweens(&icon->Object());
    engine::TweenScale(icon->Object(), Vec3(scale), ICON_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(std::move(onComplete));
}

void UiMiles::Construct(core::ISaveService& saveService, const ChestsConfigAssets& chests,
                        ui::IObjectPool& objectPool, MilesSystem& milesSystem) {
    _chestsConfig = &chests;
    _miles = &saveService.GetData<MilesSavable>();
    _objectPool = &objectPool;
    _milesSystem = &milesSystem;

    _miles->OnChanged.Subscribe(this, &UiMiles::OnMilesChanged);
    _miles->OnClaimed.Subscribe(this, &UiMiles::OnBoxClaimed);
    _miles->OnForcedClearUp.Subscribe(this, &UiMiles::OnClearUp);
}

void UiMiles::OnFirstFrame() {
    _objectPool->WarmupPoolAsync(sliderTemplate, MAX_SLIDERS);
    // Called by hand to draw the saved state, without waiting for the first change.
    OnMilesChanged();
}

void UiMiles::OnMilesChanged() {
    milesText->text = engine::FormatGrouped(_miles->Value().distance, 2) + " mi";
    UpdateSliders();
}

void UiMiles::OnBoxClaimed() {
    if (_sliders.empty()) {
        return;
    }

    UiMileSlider* passed = _sliders.front().Get();
    // The slider leaves the list at once but returns to the pool only when its icon has shrunk.
    // Updates and clear-ups during the animation therefore no longer touch it.
    _sliders.erase(_sliders.begin());
    passed->Hide([passed] { passed->Release(); });
}

void UiMiles::OnClearUp() {
    for (const engine::Handle<UiMileSlider>& slider : _sliders) {
        slider->Release();
    }
    _sliders.clear();
}

void UiMiles::UpdateSliders() {
    const MilesData& data = _miles->Value();
    const std::size_t milestones = std::min(data.upcomingChests.size(), MAX_SLIDERS);
    const auto milesTo = [&](std::size_t i) { return data.upcomingChests[i] - data.distance; };

    // The number of sliders is also the index of the first chest without one. With 10 miles
    // driven, chests at 10.5 and 11.2 and one slider, next is 1 and 1.2 miles remain, so a slider
    // distance of 1.5 adds the second. At most one is added per call.
    const std::size_t next = _sliders.size();
    if (next < milestones && milesTo(next) < _milesSystem->GetSliderDistance()) {
        AddSlider();
    }

    // The list can be longer than the upcoming chests, so the smaller count guards the index.
    for (std::size_t i = 0; i < std::min(_sliders.size(), milestones); ++i) {
        _sliders[i]->SetValue(milesTo(i));
    }
}

void UiMiles::AddSlider() {
    if (_chestsConfig->List().empty()) {
        return;
    }

    // Sliders already on the bar stand for the milestones right after the claimed ones: with 4
    // claimed and 1 slider, the new one takes row 5.
    const int milestone = _miles->Value().latestClaimedBoxes + static_cast<int>(_sliders.size());
    const ChestData& row = _chestsConfig->Get(milestone);

    UiMileSlider& slider = *_objectPool->GetObject<UiMileSlider>(sliderTemplate);
    slider.Object().SetParent(slidersParent.Get(), engine::Keep::LocalPose);
    slider.Object().Require<engine::RectTransform>().Stretch();
    slider.Object().SetName("MileSlider_id_" + row.id);

    // The limits are set here, before UpdateSliders gives the new slider its value.
    slider.SetLimits(0, BAR_MILES);
    slider.ChangeType(row.freeReward);
    slider.Show();
    _sliders.emplace_back(slider);
}

} // namespace game
