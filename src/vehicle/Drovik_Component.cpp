/*
 * Ties a part to the controller above it, by whichever comes first: the root's call of Initialize,
 * the part's own OnCreate or a call of CarController. FindCarController searches the parents only
 * while the handle is empty. A failed search disables the part in OnCreate but throws in
 * CarController, which has to return a reference.
 */
#include "vehicle/Drovik_Component.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "vehicle/Drovik_CarController.h"

namespace vehicle {

Drovik_CarController& Drovik_Component::CarController() {
    if (!FindCarController()) {
        throw std::logic_error(fmt::format(
            "This component named {} is missing Drovik_CarController on parent. Be sure this "
            "component is child object of the Drovik_CarController!",
            Name()));
    }
    return *_carController;
}

void Drovik_Component::Initialize(Drovik_CarController& connectedCarController) {
    _carController = connectedCarController;
    Register(connectedCarController);
}

void Drovik_Component::OnCreate() {
    if (!FindCarController()) {
        engine::LogError(
            "Couldn't found Drovik_CarController in parent, this component named {} is disabled!",
            Name());
        SetEnabled(false);
    }
}

void Drovik_Component::OnEnable() {
    Reload();
}

bool Drovik_Component::FindCarController() {
    if (!_carController) {
        if (auto* root = Object().GetInParent<Drovik_CarController>()) {
            // Naming the class bypasses virtual dispatch: an override of Initialize doesn't run on
            // this path, but Register, called from within, still reaches the derived part.
            Drovik_Component::Initialize(*root);
        }
    }
    return static_cast<bool>(_carController);
}

} // namespace vehicle
