#pragma once

#include <boost/describe/class.hpp>

#include "core/save/ISaveService.h"
#include "core/shared/CountdownTimer.h"
#include "engine/injection/Installer.h"

namespace game {

struct NitroConfig {
    static constexpr const char* FILE = "nitro";

    /// Seconds of full throttle for a charge.
    float maxDuration = 0.0F;
};
BOOST_DESCRIBE_STRUCT(NitroConfig, (), (maxDuration))

/// Burns the current car's nitro charges. A spent charge is saved at once and never comes back.
class NitroService final : public engine::ITickable {
public:
    NitroService(const NitroConfig& config, core::ISaveService& saveService);

    [[nodiscard]] bool CanActivate() const { return GetOwnedCount() > 0; }
    [[nodiscard]] int GetOwnedCount() const;
    void Activate();

    [[nodiscard]] bool IsActive() const { return _isActive; }

    /// The share of the burn that is left; 1 when none is running.
    [[nodiscard]] float GetProgress() const;

    [[nodiscard]] core::CountdownTimer& Timer() { return _timer; }

    engine::Event<bool> Activated;

private:
    void Tick() override { _timer.Update(); }
    void OnTimerComplete() { SetActive(false); }
    void SetActive(bool isActive);

    core::CountdownTimer _timer;
    bool _isActive = false;
    const NitroConfig& _config;
    core::ISaveService& _saveService;
};

class NitroInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const NitroConfig* nitroConfig = nullptr;
};

} // namespace game
