#pragma once

#include <map>

#include "core/shared/CountdownTimer.h"
#include "engine/injection/Installer.h"
#include "engine/injection/Lifecycle.h"
#include "game/idle/BoosterConfig.h"

namespace game {

/// The timer of one booster.
class BoosterProcessor final : public engine::Owner {
public:
    explicit BoosterProcessor(int timerDuration);

    /// Starts the booster, or starts it over.
    void Run();
    void Tick() { _timer.Update(); }

    [[nodiscard]] bool IsRunning() const { return _timer.IsRunning(); }
    [[nodiscard]] core::CountdownTimer& Timer() { return _timer; }

    /// A start is announced before IsRunning turns true, so listeners use the announced value.
    engine::Event<bool> OnActiveChanged;

private:
    core::CountdownTimer _timer;
    int _timerDuration;
};

/// The four timed boosters of the idle drive. Their effects are applied by those who read them.
/// Not saved: every visit to the idle scene starts without one.
class BoostersService final : public engine::ITickable {
public:
    explicit BoostersService(const BoosterConfig& config);

    [[nodiscard]] BoosterProcessor& GetProcessor(BoosterType type) { return _processors.at(type); }
    [[nodiscard]] bool IsActive(BoosterType type) const { return _processors.at(type).IsRunning(); }
    [[nodiscard]] const BoosterConfig& Config() const { return _config; }

    void Tick() override;

private:
    const BoosterConfig& _config;
    std::map<BoosterType, BoosterProcessor> _processors;
};

class BoostersInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const BoosterConfig* config = nullptr;
};

} // namespace game
