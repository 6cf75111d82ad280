#pragma once

#include <string>

#include "engine/assets/Json.h"
#include "tools/playtest/Playtest.h"

namespace playtest {

/// Carries out one line of the tool's input and answers with the state of the game. A command that
/// fails is answered with "ok": false and an "error"; a missing asset ends the run instead.
[[nodiscard]] engine::Json Execute(Playtest& game, const std::string& line);

} // namespace playtest
