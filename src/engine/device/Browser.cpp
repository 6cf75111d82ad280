#include "engine/device/Browser.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

void Browser::OpenInSystemBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("The browser could not be opened: {}", SDL_GetError());
    }
}

} // namespace engine
