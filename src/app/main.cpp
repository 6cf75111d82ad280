/*
 * Fills freshly seeded launch options from the command line, then runs the game with them through
 * a callback.
 */
#include "app/Game.h"
#include "engine/app/CommandLine.h"

int main(int argc, char** argv) {
    engine::LaunchOptions options = engine::LaunchOptions::WithFreshSeed();
    engine::CommandLine commandLine("Milepost: hold the screen and drive.");
    commandLine.AddLaunchOptions(options);

    return commandLine.Run(argc, argv, [&] { engine::Application(app::Game(), options).Run(); });
}
