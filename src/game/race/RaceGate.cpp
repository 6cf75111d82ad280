/*
 * Reports the player's first pass through the gate's trigger to the race service, as a finish or
 * as a plain gate, whichever `isFinish` says at that moment.
 */
#include "game/race/RaceGate.h"

#include "engine/physics/Collider.h"
#include "game/race/PlayerBodyTag.h"
#include "game/race/RaceSceneService.h"

namespace game {

void RaceGate::Construct(RaceSceneService& raceSceneService) {
    _raceSceneService = raceSceneService;
}

void RaceGate::SetFinish(bool value) {
    isFinish = value;
    midGfx->SetActive(!value);
    finishGfx->SetActive(value);
}

void RaceGate::OnCreate() {
    Object().Require<engine::BoxCollider>().OnTriggerEnter.Subscribe(this, &RaceGate::OnEntered);
}

void RaceGate::OnEntered(const engine::Collider& other) {
    // Other colliders leave the flag alone, so traffic does not use up the gate.
    if (_isPassed || other.Object().Get<PlayerBodyTag>() == nullptr) {
        return;
    }

    _isPassed = true;
    if (isFinish) {
        _raceSceneService->CommitFinish();
    } else {
        _raceSceneService->CommitPassedGate();
    }
}

} // namespace game
