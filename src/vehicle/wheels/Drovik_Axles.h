#pragma once

#include <vector>

#include "vehicle/Drovik_Component.h"

namespace vehicle {

class Drovik_Axle;

/// Lists a vehicle's axles.
class Drovik_Axles final : public Drovik_Component {
public:
    /// In the order in which they registered; before any has, all those below this object.
    [[nodiscard]] std::vector<Drovik_Axle*> Axles() const;

    /// Does nothing for an axle that is listed already.
    void Add(Drovik_Axle& axle);

private:
    void Register(Drovik_CarController& root) override;

    std::vector<engine::Handle<Drovik_Axle>> _axles;
};

} // namespace vehicle
