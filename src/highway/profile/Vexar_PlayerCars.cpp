/*
 * Loads the showroom's car list through engine::LoadConfig, using FILE as its key.
 */
#include "highway/profile/Vexar_PlayerCars.h"

#include "engine/assets/Config.h"

namespace highway {

const Vexar_PlayerCars& Vexar_PlayerCars::Instance() {
    return engine::LoadConfig<Vexar_PlayerCars>(FILE);
}

} // namespace highway
