/*
 * Collects the command holders among the listed components and hands them to the panel as a
 * service. With an empty list, Init is not called here.
 */
#include "devtools/panel/CheatsSetup.h"

namespace devtools {

void CheatsSetup::OnFirstFrame() {
    if (cheatCommands.empty()) {
        return;
    }

    std::vector<ICheatCommands*> holders;
    for (const auto& component : cheatCommands) {
        // Gives null for an empty handle too.
        if (auto* holder = dynamic_cast<ICheatCommands*>(component.Get())) {
            holders.push_back(holder);
        }
    }
    cheatPanel->Init(CheatsService(std::move(holders)));
}

} // namespace devtools
