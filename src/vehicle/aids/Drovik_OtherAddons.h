#pragma once

#include "vehicle/Drovik_Component.h"
#include "vehicle/PartSlots.h"

namespace vehicle {

class Drovik_BodyTilt;
class Drovik_Exhausts;
class Drovik_FuelTank;
class Drovik_Limiter;
class Drovik_Nos;

/// Holds a vehicle's optional extras, each on a child of its own. An accessor answers null for one
/// that the vehicle lacks.
class Drovik_OtherAddons final : public Drovik_Component {
public:
    [[nodiscard]] Drovik_Nos* Nos() const;
    [[nodiscard]] Drovik_Limiter* Limiter() const;
    [[nodiscard]] Drovik_FuelTank* FuelTank() const;
    [[nodiscard]] Drovik_BodyTilt* BodyTilt() const;
    [[nodiscard]] Drovik_Exhausts* Exhausts() const;

    /// For an add-on's Register.
    template <class T>
    void Fill(T& addon) {
        _addons.Fill(addon);
    }

private:
    void Register(Drovik_CarController& root) override;

    PartSlots<Drovik_Nos, Drovik_Limiter, Drovik_FuelTank, Drovik_BodyTilt, Drovik_Exhausts>
        _addons;
};

} // namespace vehicle
