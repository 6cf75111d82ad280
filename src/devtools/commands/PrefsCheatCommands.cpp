/*
 * Clears the preference store and flushes it straight away, so that the deletion does not wait for
 * a later write.
 */
#include "devtools/commands/PrefsCheatCommands.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"

namespace devtools {

void PrefsCheatCommands::ResetSaves(const CheatParameter& /*argument*/) {
    auto& preferences = engine::PerRun<engine::Preferences>();
    preferences.DeleteAll();
    preferences.Flush();
    engine::LogInfo("All stored preferences were cleared. Restart the application.");
}

} // namespace devtools
