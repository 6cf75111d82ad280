/*
 * Turns the distance to the main camera into a level from 0 to 3, and switches the vehicle's
 * costlier parts to match. Parts are touched only when the level changes or on a reload, so a part
 * that other code switches in between stays that way until then.
 */
#include "vehicle/visuals/Drovik_Lod.h"

#include "engine/render/Camera.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_AeroDynamics.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/audio/Drovik_Audio.h"
#include "vehicle/visuals/Drovik_Lights.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

/// The metres at which levels 1, 2 and 3 begin.
constexpr float LEVEL_DISTANCES[] = {50, 60, 75};
constexpr int SILENT_LEVEL = 2;

void Switch(engine::Component* part, bool isOn) {
    if (part != nullptr) {
        part->SetEnabled(isOn);
    }
}

} // namespace

float Drovik_Lod::LODFactor() const {
    // The default 0.8 gives 0.7 / 0.9 + 0.5, about 1.28, so level 1 begins at some 64 metres
    // instead of 50.
    return engine::InverseLerp(0.1F, 1, lodFactor) + 0.5F;
}

void Drovik_Lod::OnFrame() {
    if (const int level = WantedLevel(); level != _currentLODLevel) {
        Apply(level);
    }
}

int Drovik_Lod::WantedLevel() const {
    if (forceToFirstLevel || forceToLatestLevel) {
        // The first level wins if both are forced. The other stops at 2, since Apply() treats 3 no
        // differently.
        return forceToFirstLevel ? 0 : SILENT_LEVEL;
    }

    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return 0;
    }

    const float distance = glm::distance(Object().Position(), camera->Object().Position());
    // The level is the number of starts reached: at a factor of 1, 70 metres passes 50 and 60,
    // giving 2.
    return static_cast<int>(std::ranges::count_if(
        LEVEL_DISTANCES, [&](float start) { return distance >= start * LODFactor(); }));
}

void Drovik_Lod::Apply(int level) {
    _currentLODLevel = level;

    const Drovik_CarController& car = CarController();
    const bool isNear = level == 0;
    for (const auto& wheel : car.AllWheelColliders()) {
        wheel->alignWheels = isNear;
        wheel->drawSkid = isNear;
    }

    Switch(car.Lights(), isNear);
    Switch(car.AeroDynamics(), isNear);
    Switch(car.Stability(), isNear);
    Switch(car.Audio(), level < SILENT_LEVEL);
}

} // namespace vehicle
