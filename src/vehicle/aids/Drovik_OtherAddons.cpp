#include "vehicle/aids/Drovik_OtherAddons.h"

#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_Limiter.h"
#include "vehicle/aids/Drovik_Nos.h"

namespace vehicle {

Drovik_Nos* Drovik_OtherAddons::Nos() const {
    return _addons.Find<Drovik_Nos>(Object());
}

Drovik_Limiter* Drovik_OtherAddons::Limiter() const {
    return _addons.Find<Drovik_Limiter>(Object());
}

Drovik_FuelTank* Drovik_OtherAddons::FuelTank() const {
    return _addons.Find<Drovik_FuelTank>(Object());
}

void Drovik_OtherAddons::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

} // namespace vehicle
