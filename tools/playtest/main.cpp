/*
 * Runs the game as a child process can use it: commands come in on standard input, and one line of
 * JSON goes out for each. The options are parsed first, then the signal handlers are set, the game
 * is built, and the loop reads until the input ends or a signal stops it. Leaving the loop
 * destroys the game in the ordinary way.
 */
#include <csignal>
#include <iostream>
#include <limits>

#include <unistd.h>

#include "app/Game.h"
#include "demos/Demos.h"
#include "engine/app/CommandLine.h"
#include "tools/playtest/Commands.h"

namespace {

constexpr int LOWEST_FRAME_RATE = 4;
constexpr int HIGHEST_FRAME_RATE = 1000;

// A signal handler may write to this type without a race with the code it interrupts.
volatile std::sig_atomic_t isStopping = 0;

/// Makes a request to stop look like the end of the input, so that the game saves as it quits.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) {
        isStopping = 1;
        // Setting the flag would not wake a read that is waiting for a line. With the input closed
        // that read fails, and close is among the calls allowed in a handler.
        close(STDIN_FILENO);
    };
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    int framesPerSecond = 60;
    std::string demo;

    engine::CommandLine commandLine(
        "Plays the game with no display. Reads one command a line and answers each with JSON:\n"
        "  step SECONDS | draw SECONDS | down X Y | move X Y | up | tap NAME\n"
        "  key NAME down|up | shot FILE");
    commandLine.AddLaunchOptions(options);
    commandLine.AddNumber("--seed", options.seed, "The seed of all chance", 0,
                          std::numeric_limits<int>::max());
    commandLine.AddNumber("--fps", framesPerSecond, "Frames a second", LOWEST_FRAME_RATE,
                          HIGHEST_FRAME_RATE);
    commandLine.AddText("--scene", options.scene, "The scene to start in");
    commandLine.AddText("--demo", demo, "A demo to play in place of the game", demos::Names());

    return commandLine.Run(argc, argv, [&] {
        StopOnSignals();
        playtest::Playtest game(demo.empty() ? app::Game() : demos::Named(demo), options,
                                framesPerSecond);

        // The flag is tested before each read, so a command in progress is still answered, but
        // lines already buffered are not carried out.
        for (std::string line; isStopping == 0 && std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") != std::string::npos) {
                // The flush matters: a program that waits for this answer before it sends its next
                // command would otherwise hang. Blank lines get no answer.
                std::cout << playtest::Execute(game, line).Compact() << std::endl;
            }
        }
    });
}
