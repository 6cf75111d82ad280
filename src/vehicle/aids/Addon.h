#pragma once

#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_OtherAddons.h"

namespace vehicle {

/// The base of a part `Self` that has a slot in Drovik_OtherAddons.
template <class Self>
class Addon : public Drovik_Component {
private:
    void Register(Drovik_CarController& root) override {
        if (Drovik_OtherAddons* addons = root.OtherAddonsManager()) {
            addons->Fill(static_cast<Self&>(*this));
        }
    }
};

} // namespace vehicle
