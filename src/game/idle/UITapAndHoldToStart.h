#pragma once

#include "engine/scene/Component.h"
#include "game/car/IUserInput.h"

namespace game {

/// The hint of the idle screen, which goes away with the first touch.
class UITapAndHoldToStart final : public engine::Component {
public:
    void Construct(IUserInput& userInput);

private:
    void OnFrame() override;
    void Dismiss();

    IUserInput* _userInput = nullptr;
};

} // namespace game
