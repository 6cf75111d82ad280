#include "tools/playtest/Observations.h"

#include "core/scenes/CurtainService.h"
#include "engine/scene/SceneLoader.h"
#include "ui/popups/IPopupService.h"

namespace playtest {

std::string Scene() {
    return engine::Scenes().ActiveName();
}

float Curtain() {
    const auto* curtain = engine::Scenes().ActiveContainer().TryResolve<core::CurtainService>();
    return curtain != nullptr ? curtain->Opacity() : 0;
}

std::vector<std::string> Popups() {
    const auto* popups = engine::Scenes().ActiveContainer().TryResolve<ui::IPopupService>();
    return popups != nullptr ? popups->OpenPopupIds() : std::vector<std::string>();
}

std::optional<CarReading> Car() {
    return std::nullopt;
}

} // namespace playtest
