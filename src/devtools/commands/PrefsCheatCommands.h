#pragma once

#include "devtools/panel/ICheatCommands.h"
#include "engine/scene/Component.h"

namespace devtools {

/// Wipes the stored progress. The running game keeps its records until it is restarted.
class PrefsCheatCommands final : public engine::Component, public ICheatCommands {
public:
    CHEAT_COMMAND(ResetSaves, "All", "");
};

} // namespace devtools
