/*
 * Adds up the miles of the idle drive and offers a chest whenever the distance passes the next
 * scheduled milestone. Each tick adds the way driven, tops up the list of milestones, and compares
 * the distance with the first of them. Passing one moves the counters and opens the claim popup,
 * whose buttons lead through Claim to the reward popup. The distance, the milestones and the
 * counters live in one saved record. It is written when milestones change, on suspend and on
 * disposal, but not in ordinary frames.
 */
#include "game/chests/MilesSystem.h"

#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"
#include "game/chests/UiChestReward.h"
#include "game/chests/UiClaimBoxPopup.h"
#include "game/progress/CarSavable.h"
#include "game/progress/MilesSavable.h"
#include "ui/popups/PopupKeys.h"

namespace game {

namespace {

constexpr float SECONDS_PER_HOUR = 3600.0F;

/// Milestones lie 1.2 minutes apart for a car that drives at the mean of its two speeds.
constexpr float HOURS_PER_MINUTE = 0.0166F;
constexpr float MINUTES_APART = 1.2F;

constexpr std::size_t MILESTONES_AHEAD = 2;
constexpr float SLIDER_LEAD_MILES = 0.5F;

} // namespace

MilesSystem::MilesSystem(core::ISaveService& saveService, IdlePlayerCarService& carService,
                         CarUpgradesService& upgrades, const ChestsConfigAssets& chests,
                         const AppConfig& appConfig, core::IAnalyticsService& analyticsService,
                         ui::IPopupService& popupService, core::ISceneService& sceneService)
    : _saveService(saveService),
      _carService(carService),
      _upgrades(upgrades),
      _chests(chests),
      _appConfig(appConfig),
      _analyticsService(analyticsService),
      _popupService(popupService),
      _sceneService(sceneService),
      _miles(saveService.GetData<MilesSavable>()) {}

// With a minimum speed of 60 and a Power value of 100 the mean is 80, and 0.0166 * 1.2 * 80 gives
// about 1.59 miles.
float MilesSystem::GetDistance() const {
    const float meanSpeed =
        (_upgrades.Config().speedMin + _upgrades.GetValue(UpgradeType::Power)) / 2;
    return HOURS_PER_MINUTE * MINUTES_APART * meanSpeed;
}

float MilesSystem::GetSliderDistance() const {
    return GetDistance() + SLIDER_LEAD_MILES;
}

engine::Task<> MilesSystem::ShowClaimPopup() {
    if (!_appConfig.canShowMilesPopup) {
        co_return;
    }

    int& claimed = _miles.Value().latestClaimedBoxes;
    if (claimed > std::ssize(_chests.List()) || claimed < 0) {
        claimed = 0;
    }

    if (_chests.List().empty()) {
        engine::LogInfo("Can't show claim box popup. Empty config group");
        co_return;
    }

    // PassMilestone raises the count before the popup is shown, so a count of 1 reads row 0.
    const ChestData& row = _chests.Get(claimed - 1);
    auto opening = _popupService.ShowPopupAsync<UiClaimBoxPopup>(ui::PopupKeys::CLAIM_CHEST_POPUP);
    const engine::Handle<UiClaimBoxPopup> popup = co_await opening;
    // The popup may fail to open or be gone once the wait ends, so the handle is tested before
    // use.
    if (!popup) {
        co_return;
    }

    popup->SetConfig(row);
    // Each button gets its own callback with the rewards copied in, so a later change of the row
    // does not affect an open offer.
    popup->SetOnFreeClaim(ClaimOf(row.freeReward, row.freeUpgradeType, row.freeUpgradeValue));
    popup->SetOnRvClaim(ClaimOf(row.rvReward, row.rvUpgradeType, row.rvUpgradeValue));
}

engine::Task<> MilesSystem::ShowChestReward(LootRarity rarity, UpgradeType upgradeType,
                                            int upgradeValue) {
    auto opening = _popupService.ShowPopupAsync<UiChestReward>(ui::PopupKeys::CHEST_REWARD_POPUP);
    const engine::Handle<UiChestReward> popup = co_await opening;
    if (popup) {
        popup->ShowWithData(rarity, upgradeType, upgradeValue, nullptr);
    }
}

void MilesSystem::Initialize() {
    _popupService.OnPopupOpened.Subscribe(this, [this] { _isBlockedByPopup = true; });
    _popupService.OnAllPopupsClosed.Subscribe(this, [this] { _isBlockedByPopup = false; });

    // Popups outlive scenes: a chest offered now would open over the next one.
    _sceneService.OnBeforeSceneLoad.Subscribe(this, [this] { _isLeavingScene = true; });
    // Miles driven since the last milestone are not on disk yet, so they are saved before the app
    // is suspended.
    engine::Runtime::Current().OnSuspend.Subscribe(this, &MilesSystem::Save);
}

void MilesSystem::Tick() {
    const CarPlayerActor* player = _carService.Player();
    if (player == nullptr || _isBlockedByPopup || _isBlockedByTuningUI) {
        return;
    }

    // Speed is per hour and the frame time is in seconds: 72 miles per hour over 0.02 seconds adds
    // 0.0004 miles.
    AddDistance(player->speed / SECONDS_PER_HOUR * engine::Time::Delta());
    // This must come before the read of front() below, because the list can be empty until it has
    // been filled.
    const bool hasScheduled = ScheduleMilestones();

    const MilesData& data = _miles.Value();
    // While the scene is being left, the milestone stays in the list instead of being used up
    // without an offer.
    const bool hasArrived = data.distance > data.upcomingChests.front() && !_isLeavingScene;
    if (hasArrived) {
        PassMilestone();
    }

    if (hasArrived || hasScheduled) {
        Save();
    }
    _miles.NotifyChanges();
}

// After a few thousand miles one frame's way is less than a step of the float.
void MilesSystem::AddDistance(float miles) {
    float& distance = _miles.Value().distance;
    const float before = distance;

    // The remainder is added again until it is large enough to register. At 4096 miles a float
    // moves in steps of about 0.00049. With 0.0001 miles a frame, two frames change nothing and
    // the third rounds up by a whole step. The remainder then turns to about -0.00019, which the
    // next frames pay back.
    _uncounted += miles;
    distance += _uncounted;
    _uncounted -= distance - before;
}

bool MilesSystem::ScheduleMilestones() {
    std::vector<float>& upcoming = _miles.Value().upcomingChests;
    const bool isShort = upcoming.size() < MILESTONES_AHEAD;

    // Each milestone builds on the one before. With 1.6 miles between them an empty list becomes
    // 1.6 and 3.2. Milestones already in the list keep their place when the car's power grows.
    while (upcoming.size() < MILESTONES_AHEAD) {
        upcoming.push_back((upcoming.empty() ? 0 : upcoming.back()) + GetDistance());
    }
    return isShort;
}

void MilesSystem::PassMilestone() {
    MilesData& data = _miles.Value();
    // This leaves the list one short; the next counted tick refills it and saves again.
    data.upcomingChests.erase(data.upcomingChests.begin());
    _miles.NotifyBoxClaimed();

    data.latestClaimedOnDistance = data.distance;
    ++data.latestClaimedBoxes;
    ++data.claimedBoxes;
    ShowClaimPopup();
}

std::function<void()> MilesSystem::ClaimOf(LootRarity rarity, UpgradeType upgradeType,
                                           int upgradeValue) {
    // The lambda holds a handle and copies of the values, not a bare this, so a click after the
    // service is gone does nothing.
    return [=, self = engine::Handle<MilesSystem>(this)] {
        if (self) {
            self->Claim(rarity, upgradeType, upgradeValue);
        }
    };
}

void MilesSystem::Claim(LootRarity rarity, UpgradeType upgradeType, int upgradeValue) {
    _analyticsService.IdleGetChest(_saveService.GetData<CarSavable>().Value().selectedCarIndex,
                                   _miles.Value().claimedBoxes);
    ShowChestReward(rarity, upgradeType, upgradeValue);
}

void MilesSystem::Save() {
    _saveService.SaveData(_miles);
}

} // namespace game
