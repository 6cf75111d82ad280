/*
 * Reads the controls from the config into one copy for the run, which both the lookups and the
 * rebinding code use. Rebinds travel as a single string under one preferences key.
 */
#include "vehicle/input/Drovik_InputActions.h"

#include "engine/assets/Config.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"

namespace vehicle {

namespace {

constexpr std::string_view REBINDS_KEY = "rebinds";

// PerRun picks its object by type, so this wrapper gives it one whose default construction reads
// the config.
struct LoadedActions {
    engine::InputActions actions =
        engine::LoadConfig<engine::InputActions>("vehicle/input_actions");
};

} // namespace

engine::InputActions& Drovik_InputActions::Instance() {
    return engine::PerRun<LoadedActions>().actions;
}

void Drovik_RebindSaveLoad::Save() {
    engine::PerRun<engine::Preferences>().SetString(
        REBINDS_KEY, Drovik_InputActions::Instance().SaveOverrides());
}

void Drovik_RebindSaveLoad::Load() {
    const std::string stored = engine::PerRun<engine::Preferences>().GetString(REBINDS_KEY);
    if (!stored.empty()) {
        Drovik_InputActions::Instance().LoadOverrides(stored);
    }
}

} // namespace vehicle
