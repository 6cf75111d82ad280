/*
 * Wraps a CLI11 parser whose options write straight into variables of the caller. The Add methods
 * register those variables by reference, so they must outlive Run, which parses the arguments,
 * starts the program and turns the outcome into an exit code.
 */
#include "engine/app/CommandLine.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/log/Log.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;

Screen ParseSize(const std::string& text) {
    Screen size;
    char cross = 0;
    std::istringstream fields(text);
    fields >> size.width >> cross >> size.height;

    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // "800x600" passes. "800x" fails to read a height, "800x600px" leaves text after it, and
    // "100x600" has a side below 160. Testing the shorter side against the minimum and the longer
    // against the maximum covers both sides.
    if (!fields || !fields.eof() || cross != 'x' || shorter < SMALLEST_SIDE ||
        longer > LARGEST_SIDE) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

void RequireIfPositional(CLI::Option& option) {
    // A name such as "count" is positional and becomes required; "--count" is not, and its
    // variable keeps its value when the flag is absent.
    option.required(option.get_positional());
}

} // namespace

CommandLine::CommandLine(std::string description)
    : _parser(std::make_unique<CLI::App>(std::move(description))) {}

// CLI::App is only declared in the header, so the parser has to be destroyed here, where its type
// is complete.
CommandLine::~CommandLine() = default;

void CommandLine::AddLaunchOptions(LaunchOptions& options) {
    _parser->add_option("--data-dir", options.dataDir, "The folder that progress is kept in");
    _parser
        ->add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The window's size in pixels")
        ->type_name("WxH");
    // Stays unset without the flag, and Application then leaves the quality level alone.
    _parser->add_option("--quality", options.quality, "The picture's quality")
        ->check(CLI::Range(Quality::LOWEST, Quality::HIGHEST));
    _parser->add_flag("--developer", options.developer, "Shows the developer's command panel");
}

void CommandLine::AddNumber(std::string name, int& value, std::string help, int lowest,
                            int highest) {
    CLI::Option* option = _parser->add_option(std::move(name), value, std::move(help));
    RequireIfPositional(*option->check(CLI::Range(lowest, highest)));
}

void CommandLine::AddText(std::string name, std::string& value, std::string help,
                          std::vector<std::string> choices) {
    CLI::Option* option = _parser->add_option(std::move(name), value, std::move(help));
    RequireIfPositional(*option);
    // IsMember with an empty list would refuse every text.
    if (!choices.empty()) {
        option->check(CLI::IsMember(std::move(choices)));
    }
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
    try {
        _parser->parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return _parser->exit(error);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace engine
