#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Json.h"

namespace sheet_sync {

/// `text`, a JSON file that holds `before`, with the values in which `after` differs rewritten
/// where they stand. Everything else keeps its bytes: the layout, the way numbers are written and
/// members that the file leaves out. New lines are indented like those around them, so a changed
/// number changes one line and a new member of a list adds only its own lines.
///
/// Throws engine::JsonError when `text` is not JSON.
[[nodiscard]] std::string EditJsonText(std::string_view text, const engine::Json& before,
                                       const engine::Json& after);

} // namespace sheet_sync
