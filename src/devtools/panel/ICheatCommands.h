#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace devtools {

/// What a command is always called with; the first alternative is "none".
using CheatParameter = std::variant<std::monostate, int, float, std::string>;

/// A component that holds developer commands, each declared with CHEAT_COMMAND.
class ICheatCommands {
public:
    struct Command {
        std::string name;
        CheatParameter parameter;

        /// Empty for a command that is listed under no header.
        std::string category;
        std::function<void(const CheatParameter&)> method;
    };

    /// In the order of their declarations.
    [[nodiscard]] const std::vector<Command>& MarkedCommands() const { return _commands; }

protected:
    ~ICheatCommands() = default;

    /// Lists a method with its holder as the holder is made.
    struct CheatCommandAttribute {
        CheatCommandAttribute(ICheatCommands& holder, Command command) {
            holder._commands.push_back(std::move(command));
        }
    };

private:
    std::vector<Command> _commands;
};

} // namespace devtools

/// Declares the method `void name(const CheatParameter& argument)` and marks it as a command.
#define CHEAT_COMMAND(name, parameter, category)                                                \
    CheatCommandAttribute markOf##name{                                                         \
        *this, {#name, parameter, category, [this](const auto& argument) { name(argument); }}}; \
    void name([[maybe_unused]] const ::devtools::CheatParameter& argument)
