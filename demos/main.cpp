/*
 * Reads a demo's name and the launch options from the command line, then runs an engine
 * application on the program of that name.
 */
#include "demos/Demos.h"
#include "engine/app/CommandLine.h"

int main(int argc, char** argv) {
    std::string name;
    engine::LaunchOptions options = engine::LaunchOptions::WithFreshSeed();
    engine::CommandLine commandLine("Runs what the game itself never opens.");
    commandLine.AddText("name", name, "The demo", demos::Names());
    commandLine.AddLaunchOptions(options);

    return commandLine.Run(argc, argv,
                           [&] { engine::Application(demos::Named(name), options).Run(); });
}
