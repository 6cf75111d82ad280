#pragma once

#include "engine/async/Task.h"

/// Whether the probe address of AdsSettings answers within five seconds. Stopping the task cancels
/// the probe.
namespace core::InternetChecker {

engine::Task<bool> IsConnectedAsync(const engine::Owner* owner);

/// Probes up to `retryCount` times, waiting `retryDelay` seconds after each failure.
engine::Task<bool> IsConnectedAsync(const engine::Owner* owner, int retryCount, int retryDelay);

/// Holds up the frame until it knows.
[[nodiscard]] bool IsConnected();

} // namespace core::InternetChecker
