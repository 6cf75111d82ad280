/*
 * Passes an address on to SDL, except in a headless run, where it neither opens it nor logs a
 * warning.
 */
#include "engine/device/Browser.h"

#include <SDL.h>

#include "engine/app/LaunchOptions.h"
#include "engine/log/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Browser::OpenInSystemBrowser(const std::string& address) {
    if (!PerRun<LaunchOptions>().headless && SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("The browser could not be opened: {}", SDL_GetError());
    }
}

} // namespace engine
