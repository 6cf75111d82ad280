#pragma once

#include <optional>
#include <set>

#include "core/ads/IAdNetwork.h"
#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

/// The game's own ad network: a full-screen spot with a countdown. Closed after the countdown it
/// rewards; skipped it does not. The game is frozen behind it, so whatever moves on the spot runs
/// on Clock::Wall. A unit without an id fails to load.
class HouseSpot final : public engine::Component, public IAdNetwork {
public:
    static constexpr float DURATION_SECONDS = 5;

    void Initialize(const Options& options) override;
    void Load(AdsType type, const std::string& unit) override;
    [[nodiscard]] bool IsReady(AdsType type) const override;
    void Show(AdsType type) override;
    void ShowBanner(const std::string& unit) override;

    /// Active only while the spot is shown; it must cover the window and block touches. This
    /// component sits on another object.
    engine::Handle<engine::SceneObject> screen;

    /// The whole seconds left. Shown, like the skip button, until the close button takes over.
    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<engine::Button> closeButton;

    /// Optional: fills up as the spot plays.
    engine::Handle<engine::Image> progressFill;

    /// Optional: what ShowBanner activates.
    engine::Handle<engine::SceneObject> banner;

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Task<> AnswerLoad(AdsType type, bool succeeds);
    engine::Task<> CountDown();
    void ShowSecondsLeft(float seconds);
    void Close(bool wasWatched);

    std::set<AdsType> _loaded;
    std::optional<AdsType> _showing;
    engine::Task<> _countdown;
};

} // namespace core
