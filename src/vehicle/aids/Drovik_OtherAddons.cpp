/*
 * Finds each optional extra by its slot, or among this object's direct children while the slot is
 * still empty. Callers can therefore ask for an extra before it has registered.
 */
#include "vehicle/aids/Drovik_OtherAddons.h"

#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_Limiter.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/visuals/Drovik_BodyTilt.h"
#include "vehicle/visuals/Drovik_Exhausts.h"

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

Drovik_BodyTilt* Drovik_OtherAddons::BodyTilt() const {
    return _addons.Find<Drovik_BodyTilt>(Object());
}

Drovik_Exhausts* Drovik_OtherAddons::Exhausts() const {
    return _addons.Find<Drovik_Exhausts>(Object());
}

// Makes this manager known to the root, which add-ons ask for it when they register.
void Drovik_OtherAddons::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

} // namespace vehicle
