/*
 * Decides whether the device is online by requesting the configured probe address, either as a
 * task or blocking. The retrying version repeats the single probe until one succeeds.
 */
#include "core/ads/InternetChecker.h"

#include "core/ads/AdsSettings.h"
#include "engine/assets/Config.h"
#include "engine/async/Wait.h"
#include "engine/net/Http.h"

namespace core::InternetChecker {
namespace {

constexpr float TIMEOUT_SECONDS = 5;

const std::string& ProbeAddress() {
    return engine::LoadConfig<AdsSettings>(AdsSettings::FILE).probeAddress;
}

} // namespace

engine::Task<bool> IsConnectedAsync(const engine::Owner* owner) {
    if (ProbeAddress().empty()) {
        // Returns without suspending, so callers have the answer at once.
        co_return true;
    }

    auto probe = engine::HttpGet(owner, ProbeAddress(), TIMEOUT_SECONDS);
    const engine::HttpResponse response = co_await probe;
    co_return response.Succeeded();
}

engine::Task<bool> IsConnectedAsync(const engine::Owner* owner, int retryCount, int retryDelay) {
    // A count of zero or less gives false without a probe.
    for (int attempt = 0; attempt < retryCount; ++attempt) {
        auto probe = IsConnectedAsync(owner);
        const bool isConnected = co_await probe;
        if (isConnected) {
            co_return true;
        }

        // The last failure is followed by a wait too: three tries with a delay of 2 spend 6
        // seconds waiting, besides the probes.
        co_await engine::Seconds(static_cast<float>(retryDelay));
    }
    co_return false;
}

bool IsConnected() {
    return ProbeAddress().empty() ||
           engine::HttpGetBlocking(ProbeAddress(), TIMEOUT_SECONDS).Succeeded();
}

} // namespace core::InternetChecker
