#pragma once

#include <vector>

#include "vehicle/PartSlots.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {

class Drovik_AeroDynamics;
class Drovik_Audio;
class Drovik_Axle;
class Drovik_Axles;
class Drovik_CarController;
class Drovik_Clutch;
class Drovik_Customizer;
class Drovik_Differential;
class Drovik_Engine;
class Drovik_Gearbox;
class Drovik_Input;
class Drovik_Lights;
class Drovik_OtherAddons;
class Drovik_Stability;
class Drovik_WheelCollider;

/// The half of a vehicle's root that knows its parts. Every part is optional: an accessor answers
/// null for one that the vehicle lacks.
class Drovik_MainComponent : public engine::Component {
public:
    /// The body on the root's own object. Throws when there is none.
    [[nodiscard]] engine::Rigidbody& Rigid() const;

    [[nodiscard]] Drovik_Input* Inputs() const;
    [[nodiscard]] Drovik_Engine* Engine() const;
    [[nodiscard]] Drovik_Clutch* Clutch() const;
    [[nodiscard]] Drovik_Gearbox* Gearbox() const;
    [[nodiscard]] Drovik_Differential* Differential() const;
    [[nodiscard]] Drovik_Axles* AxleManager() const;
    [[nodiscard]] Drovik_AeroDynamics* AeroDynamics() const;
    [[nodiscard]] Drovik_Stability* Stability() const;
    [[nodiscard]] Drovik_Audio* Audio() const;
    [[nodiscard]] Drovik_Lights* Lights() const;
    [[nodiscard]] Drovik_Customizer* Customizer() const;
    [[nodiscard]] Drovik_OtherAddons* OtherAddonsManager() const;

    /// The foremost and the rearmost axle; null on a vehicle with fewer than two.
    [[nodiscard]] Drovik_Axle* FrontAxle() const;
    [[nodiscard]] Drovik_Axle* RearAxle() const;

    [[nodiscard]] std::vector<Drovik_Axle*> AllAxles() const;
    [[nodiscard]] std::vector<Drovik_Axle*> PoweredAxles() const;
    [[nodiscard]] std::vector<Drovik_Axle*> BrakedAxles() const;
    [[nodiscard]] std::vector<Drovik_Axle*> SteeredAxles() const;
    [[nodiscard]] std::vector<Drovik_Axle*> HandbrakedAxles() const;

    /// Every wheel below the root, inactive ones included.
    [[nodiscard]] const std::vector<engine::Handle<Drovik_WheelCollider>>& AllWheelColliders()
        const;

    /// For a part's Register.
    template <class T>
    void Fill(T& part) {
        _parts.Fill(part);
    }

protected:
    /// Introduces `root` to every part below it, then to every upgrade.
    void GetAllComponents(Drovik_CarController& root);

private:
    template <class T>
    [[nodiscard]] T* Part() const;

    [[nodiscard]] std::vector<Drovik_Axle*> AxlesWith(bool Drovik_Axle::*role) const;

    /// The axle that lies farthest along the vehicle's z axis times `sign`.
    [[nodiscard]] Drovik_Axle* OutermostAxle(float sign) const;

    PartSlots<Drovik_Input, Drovik_Engine, Drovik_Clutch, Drovik_Gearbox, Drovik_Differential,
              Drovik_Axles, Drovik_AeroDynamics, Drovik_Stability, Drovik_Audio, Drovik_Lights,
              Drovik_Customizer, Drovik_OtherAddons>
        _parts;
    bool _havePartsRegistered = false;

    mutable engine::Handle<engine::Rigidbody> _rigid;
    mutable engine::Handle<Drovik_Axle> _axleFront;
    mutable engine::Handle<Drovik_Axle> _axleRear;
    mutable std::vector<engine::Handle<Drovik_WheelCollider>> _allWheelColliders;
};

} // namespace vehicle
