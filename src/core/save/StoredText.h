#pragma once

#include <functional>
#include <string>

#include "engine/assets/JsonReader.h"

namespace core {

/// Hands the JSON under a key of the store to `read`. Text that cannot be read would stop every
/// later start, so it is moved to the key followed by ".damaged", and the answer is false.
[[nodiscard]] bool ReadStoredText(const std::string& key,
                                  const std::function<void(const engine::JsonReader&)>& read);

} // namespace core
