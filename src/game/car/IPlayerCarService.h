#pragma once

#include "engine/scene/Owner.h"

namespace highway {
class Vexar_Player;
}

namespace vehicle {
struct Drovik_Inputs;
}

namespace game {

class CarAttachments;
class CarLaneChanger;
class CarPlayerActor;
class CustomizeCarController;
class NpcDetector;
class TuningCamerasSwitcher;

/// The scene's player car and those of its parts that others need. Each is null until Assign, and
/// stays null on a car that lacks it.
class IPlayerCarService : public virtual engine::Owner {
public:
    /// Takes over a freshly spawned car.
    virtual void Assign(highway::Vexar_Player& player) = 0;

    [[nodiscard]] virtual CarPlayerActor* Player() const = 0;
    [[nodiscard]] virtual CarLaneChanger* LaneChanger() const = 0;
    [[nodiscard]] virtual CarAttachments* Attachments() const = 0;

    /// The obstacle detector of the scene's mode.
    [[nodiscard]] virtual game::NpcDetector* NpcDetector() const = 0;

    [[nodiscard]] virtual CustomizeCarController* ParamsApplier() const = 0;

    /// The record that the car is driven by: write throttle, brake and steering into it.
    [[nodiscard]] virtual vehicle::Drovik_Inputs* Input() const = 0;

    [[nodiscard]] virtual TuningCamerasSwitcher* CamerasSwitcher() const = 0;
};

} // namespace game
