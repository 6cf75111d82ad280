/*
 * Plays a house ad as a small state machine: a load marks a kind as loaded, Show uses that up,
 * freezes the game and starts the countdown, and Close undoes the freeze and reports the outcome.
 * _showing holds the kind on screen and is empty otherwise.
 */
#include "core/ads/HouseSpot.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace core {

using engine::Time;

void HouseSpot::OnCreate() {
    screen->SetActive(false);
    skipButton->onClick.Subscribe(this, [this] { Close(false); });
    closeButton->onClick.Subscribe(this, [this] { Close(true); });
}

void HouseSpot::OnDestroy() {
    // Close will not run any more, and the game would stay frozen.
    if (_showing) {
        Time::SetFrozen(false);
    }
}

void HouseSpot::Initialize(const Options&) {
    OnInitialized.Invoke();
}

void HouseSpot::Load(AdsType type, const std::string& unit) {
    AnswerLoad(type, !unit.empty());
}

engine::Task<> HouseSpot::AnswerLoad(AdsType type, bool succeeds) {
    // The answer comes a frame later, so the caller of Load has finished first.
    co_await engine::NextFrame();

    if (succeeds) {
        _loaded.insert(type);
        OnLoaded.Invoke(type);
    } else {
        OnLoadFailed.Invoke(type);
    }
}

bool HouseSpot::IsReady(AdsType type) const {
    // The next ad may finish loading behind the current one, but must wait until that is closed.
    return !_showing && _loaded.contains(type);
}

void HouseSpot::Show(AdsType type) {
    if (!IsReady(type)) {
        OnDisplayFailed.Invoke(type);
        return;
    }

    _loaded.erase(type);
    _showing = type;
    Time::SetFrozen(true);
    screen->SetActive(true);
    _countdown = CountDown();
    OnDisplayed.Invoke(type);
}

void HouseSpot::ShowBanner(const std::string& unit) {
    if (banner && !unit.empty()) {
        banner->SetActive(true);
    }
}

engine::Task<> HouseSpot::CountDown() {
    // Game time stands still here, so only the wall clock can end the countdown.
    for (float left = DURATION_SECONDS; left > 0; left -= Time::Delta(engine::Clock::Wall)) {
        ShowSecondsLeft(left);
        co_await engine::NextFrame();
    }
    ShowSecondsLeft(0);
}

void HouseSpot::ShowSecondsLeft(float seconds) {
    const bool isPlaying = seconds > 0;
    // Rounded up, so 4.2 reads 5 and zero appears only at the end.
    countdownText->text = std::to_string(static_cast<int>(std::ceil(seconds)));
    countdownText->Object().SetActive(isPlaying);
    skipButton->Object().SetActive(isPlaying);
    closeButton->Object().SetActive(!isPlaying);

    if (progressFill) {
        // With 4 of 5 seconds left the bar is filled to 0.2.
        progressFill->fillAmount = 1 - seconds / DURATION_SECONDS;
    }
}

void HouseSpot::Close(bool wasWatched) {
    if (!_showing) {
        return;
    }

    // Cleared before the events, so a second click does nothing and handlers find the spot free.
    const AdsType type = *std::exchange(_showing, std::nullopt);
    _countdown.Stop();
    screen->SetActive(false);
    Time::SetFrozen(false);

    if (wasWatched && type == AdsType::rewarded) {
        OnRewardReceived.Invoke();
    }
    OnHidden.Invoke(type);
}

} // namespace core
