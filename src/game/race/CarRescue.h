#pragma once

#include "engine/scene/Component.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/IUserInput.h"

namespace game {

/// Puts a racing car back in the right lane when it has stood still, or been far off the road, for
/// two seconds: it has no reverse, so a car spun nose first into a rail or thrown over it would
/// never come back. A car that the player holds in the left lane is left where it is. Sits beside
/// `CarHealth` and `RaceCarMovementHandler`.
class CarRescue final : public engine::Component {
public:
    void Construct(IPlayerCarService& playerCarService, IUserInput& userInput);

private:
    void OnFrame() override;

    [[nodiscard]] bool NeedsHelp() const;
    [[nodiscard]] bool IsStranded() const;

    engine::Handle<IPlayerCarService> _playerCarService;
    engine::Handle<IUserInput> _userInput;
    float _strandedSeconds = 0.0F;
};

} // namespace game
