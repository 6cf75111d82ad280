/*
 * Gives access to the highway's settings, which engine::LoadConfig reads by key.
 */
#include "highway/profile/Vexar_Settings.h"

#include "engine/assets/Config.h"

namespace highway {

const Vexar_Settings& Vexar_Settings::Instance() {
    return engine::LoadConfig<Vexar_Settings>("highway/Vexar_Settings");
}

} // namespace highway
