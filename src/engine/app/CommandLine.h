#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace CLI {
class App;
}

namespace engine {

/// The flags of one of the project's programs. A name without dashes is a required argument.
class CommandLine {
public:
    explicit CommandLine(std::string description);
    ~CommandLine();

    /// --data-dir, --size, --quality and --developer.
    void AddLaunchOptions(LaunchOptions& options);

    void AddNumber(std::string name, int& value, std::string help, int lowest, int highest);

    /// Any text when there are no `choices`.
    void AddText(std::string name, std::string& value, std::string help,
                 std::vector<std::string> choices = {});

    /// Reads the arguments, runs `program` and returns the exit code. A mistake in the arguments,
    /// or an exception, becomes one message and a code other than 0.
    [[nodiscard]] int Run(int argc, char** argv, const std::function<void()>& program);

private:
    std::unique_ptr<CLI::App> _parser;
};

} // namespace engine
