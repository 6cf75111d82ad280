#pragma once

#include <vector>

#include "devtools/panel/UiCheatPanel.h"

namespace devtools {

/// Fills a scene's command panel from its holders, on the first frame.
class CheatsSetup final : public engine::Component {
public:
    engine::Handle<UiCheatPanel> cheatPanel;

    /// Those that are not ICheatCommands are passed over.
    std::vector<engine::Handle<engine::Component>> cheatCommands;

private:
    void OnFirstFrame() override;
};

} // namespace devtools
