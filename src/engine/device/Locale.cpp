/*
 * Builds a language tag from the first locale that SDL prefers, with "en-US" as the fallback.
 */
#include "engine/device/Locale.h"

#include <memory>

#include <SDL_locale.h>

namespace engine {

std::string DeviceLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(),
                                                                 SDL_free);
    if (preferred == nullptr || preferred->language == nullptr) {
        return "en-US";
    }

    const std::string language = preferred->language;
    // These two locales name no human language, so they count as having no preference.
    if (language == "C" || language == "POSIX") {
        return "en-US";
    }
    return preferred->country != nullptr ? language + "-" + preferred->country : language;
}

} // namespace engine
