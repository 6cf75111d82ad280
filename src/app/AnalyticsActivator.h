#pragma once

namespace app {

/// Switches the analytics provider on, before the first scene.
struct AnalyticsActivator {
    static void Activate();
};

} // namespace app
