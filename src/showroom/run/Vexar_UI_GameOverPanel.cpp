/*
 * Waits for the player's death, then fills in and reveals the results of the run. The event starts
 * DisplayResults, a coroutine that pauses, shows the content, writes the texts and only then
 * starts the animations. The two static methods hand the panel's buttons on to Vexar_API.
 */
#include "showroom/run/Vexar_UI_GameOverPanel.h"

#include "engine/async/Wait.h"
#include "engine/text/NumberFormat.h"
#include "highway/player/Vexar_Player.h"
#include "highway/profile/Vexar_API.h"
#include "showroom/widgets/Vexar_UI_ButtonSlideAnimation.h"
#include "showroom/widgets/Vexar_UI_CountAnimation.h"

namespace showroom {

using engine::FormatFixed;
using highway::RunRewards;
using highway::Vexar_Player;

namespace {

constexpr float SECONDS_BEFORE_RESULTS = 1;

} // namespace

void Vexar_UI_GameOverPanel::MainMenu() {
    highway::Vexar_API::MainMenu();
}

void Vexar_UI_GameOverPanel::Restart() {
    highway::Vexar_API::RestartGame();
}

void Vexar_UI_GameOverPanel::OnEnable() {
    highway::Vexar_Events::Instance().OnPlayerDied.Subscribe(
        this,
        [this](Vexar_Player& player, const RunRewards& scores) { DisplayResults(player, scores); });
}

void Vexar_UI_GameOverPanel::OnDisable() {
    highway::Vexar_Events::Instance().OnPlayerDied.Unsubscribe(this);
}

// The event's references may be gone once the coroutine is suspended, so it takes a handle to the
// player and its own copy of the rewards.
engine::Task<> Vexar_UI_GameOverPanel::DisplayResults(engine::Handle<Vexar_Player> player,
                                                      RunRewards scores) {
    co_await engine::RealSeconds(SECONDS_BEFORE_RESULTS);

    content->SetActive(true);
    // The texts must hold their final figures before the counters below are started.
    Fill(*player, scores);

    for (auto* slide : Object().GetAllInChildren<Vexar_UI_ButtonSlideAnimation>()) {
        slide->Animate();
    }
    for (auto* counter : Object().GetAllInChildren<Vexar_UI_CountAnimation>()) {
        counter->GetNumber();
    }
}

void Vexar_UI_GameOverPanel::Fill(const Vexar_Player& player, const RunRewards& scores) const {
    totalScore->text = FormatFixed(player.score);
    totalDistance->text = FormatFixed(player.distance, 2);
    totalNearMiss->text = FormatFixed(player.nearMisses);
    totalOverspeed->text = FormatFixed(player.highSpeedTotal, 1);
    totalOppositeDirection->text = FormatFixed(player.opposideDirectionTotal, 1);

    // This binds by position and not by name: reordering the members of RunRewards would put sums
    // on the wrong rows without an error.
    const auto [distance, nearMisses, overspeed, wrongWay] = scores;
    totalDistanceMoney->text = FormatFixed(distance);
    totalNearMissMoney->text = FormatFixed(nearMisses);
    totalOverspeedMoney->text = FormatFixed(overspeed);
    totalOppositeDirectionMoney->text = FormatFixed(wrongWay);
    // The total is added up from the same four sums as the rows, so 120, 50, 30 and 0 give 200.
    totalMoney->text = FormatFixed(distance + nearMisses + overspeed + wrongWay);
}

} // namespace showroom
