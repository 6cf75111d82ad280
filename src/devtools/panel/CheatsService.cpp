/*
 * Copies the holders' commands into one list, once, during construction. Commands that a holder
 * gains later are not picked up. The copied methods still call into their holders.
 */
#include "devtools/panel/CheatsService.h"

#include <chrono>

#include "engine/log/Log.h"

namespace devtools {

CheatsService::CheatsService(std::vector<ICheatCommands*> cheatCommands)
    : _holders(std::move(cheatCommands)) {
    RegisterCheatCommandsFromAttributes();
}

void CheatsService::RegisterCheatCommandsFromAttributes() {
    const auto start = std::chrono::steady_clock::now();
    engine::LogInfo("Starting command registration...");

    for (const ICheatCommands* holder : _holders) {
        for (const ICheatCommands::Command& command : holder->MarkedCommands()) {
            const auto known =
                std::ranges::find(_commands, command.name, &ICheatCommands::Command::name);
            // A repeated name overwrites the entry in place, so it takes the new parameter,
            // category and method but keeps the old position.
            if (known != _commands.end()) {
                *known = command;
            } else {
                _commands.push_back(command);
            }
        }
    }

    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Dividing durations gives a whole number, so less than a millisecond is logged as 0.
    engine::LogInfo("Command registration completed in {} ms",
                    elapsed / std::chrono::milliseconds(1));
}

} // namespace devtools
