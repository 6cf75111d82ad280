/*
 * Collects a vehicle's axles as they register, and hands them out as plain pointers in a fresh
 * vector, so callers may change that vector without touching the list.
 */
#include "vehicle/wheels/Drovik_Axles.h"

#include <algorithm>

#include "vehicle/Drovik_CarController.h"
#include "vehicle/wheels/Drovik_Axle.h"

namespace vehicle {

std::vector<Drovik_Axle*> Drovik_Axles::Axles() const {
    // Lets callers that come before registration still find the axles, inactive ones included.
    if (_axles.empty()) {
        return Object().GetAllInChildren<Drovik_Axle>(engine::Search::IncludeInactive);
    }

    std::vector<Drovik_Axle*> axles;
    axles.reserve(_axles.size());
    for (const auto& axle : _axles) {
        // An axle that is gone is skipped here, though its empty handle stays listed.
        if (axle) {
            axles.push_back(axle.Get());
        }
    }
    return axles;
}

void Drovik_Axles::Add(Drovik_Axle& axle) {
    if (std::find(_axles.begin(), _axles.end(), &axle) == _axles.end()) {
        _axles.emplace_back(axle);
    }
}

void Drovik_Axles::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

} // namespace vehicle
