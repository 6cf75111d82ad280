#pragma once

#include "engine/scene/SceneObject.h"

namespace vehicle {

class Drovik_CarController;

/// Something below a vehicle's root that is told which vehicle it belongs to.
class IDrovik_Component : public virtual engine::Owner {
public:
    virtual void Initialize(Drovik_CarController& connectedCarController) = 0;
};

/// The same for a performance upgrade, which is told after all the parts that it may improve.
class IDrovik_UpgradeComponent : public virtual engine::Owner {
public:
    virtual void Initialize(Drovik_CarController& connectedCarController) = 0;
};

/// A part of a vehicle: a component on an object below a Drovik_CarController. Without one above
/// it, it logs an error and disables itself.
class Drovik_Component : public engine::Component, public IDrovik_Component {
public:
    /// The vehicle, found and registered with on first use. Throws when there is none.
    [[nodiscard]] Drovik_CarController& CarController();

    void Initialize(Drovik_CarController& connectedCarController) override;

    /// Forgets what has happened so far. Also called whenever the part is enabled.
    virtual void Reload() {}

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    /// Puts the part where the rest of the vehicle looks for it.
    virtual void Register(Drovik_CarController& /*root*/) {}

    bool FindCarController();

    engine::Handle<Drovik_CarController> _carController;
};

} // namespace vehicle
