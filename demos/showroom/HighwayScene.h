#pragma once

#include "highway/player/Vexar_GamePlayManager.h"

namespace demos {

struct HighwayScene {
    const char* name;
    const char* location;
    highway::Vexar_GamePlayManager::DayOrNight dayOrNight;
};

inline constexpr HighwayScene HIGHWAY_SCENES[] = {
    {"HighwayDay", "coast", highway::Vexar_GamePlayManager::DayOrNight::Day},
    {"HighwayNight", "neon", highway::Vexar_GamePlayManager::DayOrNight::Night},
};

/// A scored run with the car and in the mode that were chosen in the showroom.
void BuildHighwayScene(const HighwayScene& scene);

} // namespace demos
