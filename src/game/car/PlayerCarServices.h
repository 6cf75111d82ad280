/*
 * Gives game code one place to look up the parts of the player's car. The base class holds the
 * parts and answers the lookups with final getters, so a variant can change only how it takes a
 * car and how it lets go. The fields are private, which leaves the protected steps as a variant's
 * way to reach them. A service that has no car answers with null.
 */
#pragma once

#include <memory>

#include "engine/injection/Lifecycle.h"
#include "engine/scene/Handle.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/LevelMode.h"

namespace game {

/// What the three car services share: the parts, and the steps of taking a car over.
class PlayerCarService : public IPlayerCarService, public engine::IDisposable {
public:
    [[nodiscard]] CarPlayerActor* Player() const final { return _player.Get(); }
    [[nodiscard]] CarLaneChanger* LaneChanger() const final { return _laneChanger.Get(); }
    [[nodiscard]] CarAttachments* Attachments() const final { return _attachments.Get(); }
    [[nodiscard]] game::NpcDetector* NpcDetector() const final { return _npcDetector.Get(); }
    [[nodiscard]] vehicle::Drovik_Inputs* Input() const final { return _input.get(); }

    [[nodiscard]] CustomizeCarController* ParamsApplier() const final {
        return _paramsApplier.Get();
    }

    [[nodiscard]] TuningCamerasSwitcher* CamerasSwitcher() const final {
        return _camerasSwitcher.Get();
    }

    // There is nothing to undo by default; a variant with something to release overrides this.
    void Dispose() override {}

protected:
    void TakeOver(highway::Vexar_Player& player, LevelMode mode);
    void ForgetCar();

private:
    engine::Handle<CarPlayerActor> _player;
    engine::Handle<CarLaneChanger> _laneChanger;
    engine::Handle<CarAttachments> _attachments;
    engine::Handle<game::NpcDetector> _npcDetector;
    engine::Handle<CustomizeCarController> _paramsApplier;
    engine::Handle<TuningCamerasSwitcher> _camerasSwitcher;
    // The shared pointer keeps the inputs alive while this service holds them. Input() returns a
    // bare pointer, which does not extend that life.
    std::shared_ptr<vehicle::Drovik_Inputs> _input;
};

class IdlePlayerCarService final : public PlayerCarService {
public:
    void Assign(highway::Vexar_Player& player) override;
};

class RacePlayerCarService final : public PlayerCarService {
public:
    void Assign(highway::Vexar_Player& player) override;
    void Dispose() override;
};

/// For a scene in which nobody drives: it never has a car.
class DefaultPlayerCarService final : public PlayerCarService {
public:
    // The empty body leaves the parts unset, so callers must be ready for a null car.
    void Assign(highway::Vexar_Player& /*player*/) override {}
};

} // namespace game
