#pragma once

#include "engine/log/Log.h"

namespace retired {

/// Where the template's developer options were to go.
struct DeveloperOptions {
    static void Log() { engine::LogInfo("Test"); }
};

} // namespace retired
