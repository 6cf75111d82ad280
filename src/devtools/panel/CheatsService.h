#pragma once

#include <vector>

#include "devtools/panel/ICheatCommands.h"

namespace devtools {

/// The commands of some holders, one for each name. It must not outlive the holders.
class CheatsService {
public:
    explicit CheatsService(std::vector<ICheatCommands*> cheatCommands);

    /// In the order in which their names were first met; of two with one name the later holds.
    [[nodiscard]] const std::vector<ICheatCommands::Command>& Commands() const { return _commands; }

private:
    void RegisterCheatCommandsFromAttributes();

    std::vector<ICheatCommands*> _holders;
    std::vector<ICheatCommands::Command> _commands;
};

} // namespace devtools
