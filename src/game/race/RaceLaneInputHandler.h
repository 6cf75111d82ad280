#pragma once

#include "engine/scene/Component.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/IRaceOnlyComponent.h"
#include "game/car/IUserInput.h"

namespace game {

/// The race's one control: the left lane while the screen is held, the right one otherwise.
class RaceLaneInputHandler final : public engine::Component, public IRaceOnlyComponent {
public:
    void Construct(IUserInput& userInput, IPlayerCarService& playerCarService);

    void SetActive(bool isActive) override;

    bool isRaceMode = false;

private:
    void OnFrame() override;

    engine::Handle<IUserInput> _userInput;
    engine::Handle<IPlayerCarService> _playerCarService;
};

} // namespace game
