/*
 * Finds a vehicle's parts and keeps them at hand for the root and for one another. Until
 * GetAllComponents has introduced the root, the accessors search the hierarchy; afterwards they
 * read the slots that the parts fill through Register. The axle queries start from the axle
 * manager's list and filter it by role or compare positions. The body, the outermost axles and the
 * wheel list are looked up on first use and then kept, which is why those fields are mutable.
 */
#include "vehicle/Drovik_MainComponent.h"

#include <limits>

#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Drovik_AeroDynamics.h"
#include "vehicle/aids/Drovik_OtherAddons.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/audio/Drovik_Audio.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/drivetrain/Drovik_Clutch.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_Input.h"
#include "vehicle/visuals/Drovik_Lights.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_Axles.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

using engine::Search;

template <class T>
T* Drovik_MainComponent::Part() const {
    // Once the root is awake every part registers, so an empty slot needs no search.
    return _havePartsRegistered ? _parts.Get<T>() : _parts.Find<T>(Object());
}

engine::Rigidbody& Drovik_MainComponent::Rigid() const {
    if (!_rigid) {
        _rigid = Object().Require<engine::Rigidbody>();
    }
    return *_rigid;
}

Drovik_Input* Drovik_MainComponent::Inputs() const {
    return Part<Drovik_Input>();
}

Drovik_Engine* Drovik_MainComponent::Engine() const {
    return Part<Drovik_Engine>();
}

Drovik_Clutch* Drovik_MainComponent::Clutch() const {
    return Part<Drovik_Clutch>();
}

Drovik_Gearbox* Drovik_MainComponent::Gearbox() const {
    return Part<Drovik_Gearbox>();
}

Drovik_Differential* Drovik_MainComponent::Differential() const {
    return Part<Drovik_Differential>();
}

Drovik_Axles* Drovik_MainComponent::AxleManager() const {
    return Part<Drovik_Axles>();
}

Drovik_AeroDynamics* Drovik_MainComponent::AeroDynamics() const {
    return Part<Drovik_AeroDynamics>();
}

Drovik_Stability* Drovik_MainComponent::Stability() const {
    return Part<Drovik_Stability>();
}

Drovik_Audio* Drovik_MainComponent::Audio() const {
    return Part<Drovik_Audio>();
}

Drovik_Lights* Drovik_MainComponent::Lights() const {
    return Part<Drovik_Lights>();
}

Drovik_Customizer* Drovik_MainComponent::Customizer() const {
    return Part<Drovik_Customizer>();
}

Drovik_OtherAddons* Drovik_MainComponent::OtherAddonsManager() const {
    return Part<Drovik_OtherAddons>();
}

Drovik_Axle* Drovik_MainComponent::FrontAxle() const {
    // Only an axle that was found is kept. A null answer is looked up again at the next call, so
    // axles that appear later are still noticed.
    if (!_axleFront) {
        _axleFront = OutermostAxle(1);
    }
    return _axleFront.Get();
}

Drovik_Axle* Drovik_MainComponent::RearAxle() const {
    if (!_axleRear) {
        _axleRear = OutermostAxle(-1);
    }
    return _axleRear.Get();
}

// A vehicle without an axle manager yields an empty list, so callers can loop without a null
// check.
std::vector<Drovik_Axle*> Drovik_MainComponent::AllAxles() const {
    Drovik_Axles* manager = AxleManager();
    return manager != nullptr ? manager->Axles() : std::vector<Drovik_Axle*>{};
}

std::vector<Drovik_Axle*> Drovik_MainComponent::PoweredAxles() const {
    return AxlesWith(&Drovik_Axle::isPower);
}

std::vector<Drovik_Axle*> Drovik_MainComponent::BrakedAxles() const {
    return AxlesWith(&Drovik_Axle::isBrake);
}

std::vector<Drovik_Axle*> Drovik_MainComponent::SteeredAxles() const {
    return AxlesWith(&Drovik_Axle::isSteer);
}

std::vector<Drovik_Axle*> Drovik_MainComponent::HandbrakedAxles() const {
    return AxlesWith(&Drovik_Axle::isHandbrake);
}

const std::vector<engine::Handle<Drovik_WheelCollider>>& Drovik_MainComponent::AllWheelColliders()
    const {
    // The list is gathered once: after it has wheels in it, wheels added later don't show up.
    // While it is empty, each call searches again.
    if (_allWheelColliders.empty()) {
        const auto wheels =
            Object().GetAllInChildren<Drovik_WheelCollider>(Search::IncludeInactive);
        _allWheelColliders.assign(wheels.begin(), wheels.end());
    }
    return _allWheelColliders;
}

void Drovik_MainComponent::GetAllComponents(Drovik_CarController& root) {
    // Inactive objects are included, so a part that is switched off at the start is registered as
    // well.
    for (auto* part : Object().GetAllInChildren<IDrovik_Component>(Search::IncludeInactive)) {
        part->Initialize(root);
    }
    // Set between the two loops: while parts are still registering, a part may ask for one whose
    // slot isn't filled yet and needs the search. The upgrades come after that and find the slots
    // filled.
    _havePartsRegistered = true;

    for (auto* upgrade :
         Object().GetAllInChildren<IDrovik_UpgradeComponent>(Search::IncludeInactive)) {
        upgrade->Initialize(root);
    }
}

// Filters its own copy of the list, so the manager's axles stay untouched. Roles may overlap: an
// axle that both steers and brakes is in both results.
std::vector<Drovik_Axle*> Drovik_MainComponent::AxlesWith(bool Drovik_Axle::*role) const {
    std::vector<Drovik_Axle*> axles = AllAxles();
    std::erase_if(axles, [role](const Drovik_Axle* axle) { return !(axle->*role); });
    return axles;
}

// With axles at z 1.4 and -1.3, a sign of 1 compares 1.4 with -1.3 and picks the front one; a sign
// of -1 compares -1.4 with 1.3 and picks the rear one.
Drovik_Axle* Drovik_MainComponent::OutermostAxle(float sign) const {
    const std::vector<Drovik_Axle*> axles = AllAxles();
    if (axles.size() < 2) {
        return nullptr;
    }

    Drovik_Axle* outermost = nullptr;
    // lowest() is the most negative float. min() is the smallest positive one, and an axle with a
    // negative reach could never beat it.
    float farthest = std::numeric_limits<float>::lowest();
    for (Drovik_Axle* axle : axles) {
        // The left wheel stands for the axle's position, so an axle without one can't be chosen.
        // If none has one, the result is null.
        if (!axle->leftWheelCollider) {
            continue;
        }

        const float reach = sign * axle->leftWheelCollider->Object().LocalPosition().z;
        // Of two axles equally far out, the later in the list wins.
        if (reach >= farthest) {
            outermost = axle;
            farthest = reach;
        }
    }
    return outermost;
}

} // namespace vehicle
