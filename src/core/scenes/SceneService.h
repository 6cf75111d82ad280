/*
 * Holds the two tasks that let overlapping scene requests share one switch.
 */
#pragma once

#include <string>

#include "core/scenes/CurtainService.h"
#include "core/scenes/ISceneService.h"

namespace core {

class SceneService final : public ISceneService {
public:
    explicit SceneService(CurtainService& curtainService) : _curtainService(curtainService) {}

    engine::Task<> SwitchScene(SceneKey sceneKey) override;
    engine::Task<> RestartSceneAsync() override;

private:
    engine::Task<> Begin(std::string name);
    engine::Task<> Switch(std::string name);
    engine::Task<> LoadBehindCurtain(std::string name);

    engine::Handle<CurtainService> _curtainService;
    // Begin returns this to its callers; it completes after the opening fade.
    engine::Task<> _switch;
    // The part of `_switch` up to the loaded scene. New requests join while it runs.
    engine::Task<> _loading;
};

} // namespace core
