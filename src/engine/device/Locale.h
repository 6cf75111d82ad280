#pragma once

#include <string>

namespace engine {

/// The device's language and country, such as "de-DE"; "en-US" when it names none.
[[nodiscard]] std::string DeviceLanguage();

} // namespace engine
