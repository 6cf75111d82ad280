#include "tools/playtest/Observations.h"

#include "engine/scene/SceneLoader.h"

namespace playtest {

std::string Scene() {
    return engine::Scenes().ActiveName();
}

float Curtain() {
    return 0;
}

std::vector<std::string> Popups() {
    return {};
}

std::optional<CarReading> Car() {
    return std::nullopt;
}

} // namespace playtest
