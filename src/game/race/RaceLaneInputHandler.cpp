/*
 * Turns the hold state into a lane request on every frame, not just on press and release, and
 * sends it to the car service's current lane changer.
 */
#include "game/race/RaceLaneInputHandler.h"

#include "game/car/CarLaneChanger.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/IUserInput.h"

namespace game {

void RaceLaneInputHandler::Construct(IUserInput& userInput, IPlayerCarService& playerCarService) {
    _userInput = userInput;
    _playerCarService = playerCarService;
}

void RaceLaneInputHandler::SetActive(bool isActive) {
    isRaceMode = isActive;
    SetEnabled(isActive);
}

void RaceLaneInputHandler::OnFrame() {
    CarLaneChanger* laneChanger = _playerCarService->LaneChanger();
    // Without a lane changer the frame is skipped and nothing is queued.
    if (!isRaceMode || laneChanger == nullptr) {
        return;
    }

    if (_userInput->IsHold()) {
        laneChanger->MoveLeft();
    } else {
        laneChanger->MoveRight();
    }
}

} // namespace game
