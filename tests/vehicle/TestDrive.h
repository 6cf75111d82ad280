#pragma once

#include <functional>
#include <memory>

#include "content/vehicle/ProvingGround.h"
#include "content/vehicle/VehicleSetup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Runtime.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/input/Drovik_InputManager.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"
#include "vehicle/wheels/Terrain.h"

namespace vehicle {

/// A run of its own in which the game's car stands on a wide, straight road. Drive it by `inputs`.
class TestDrive {
public:
    using Tune = std::function<void(content::VehicleSetup&)>;
    using Build = engine::Template (*)(const content::VehicleSetup&);

    explicit TestDrive(const Tune& tune = nullptr, const std::string& ground = "Asphalt",
                       Build build = content::BareCar)
        : road(content::AddGround(ground, {0, 0, 0}, {1000, 8000})), car(Spawn(tune, build)) {
        road.Add<content::StraightRoadHeading>();
        road.Add<Terrain>(); // Terrains are looked for once, in the first frame.
        Drovik_InputManager::Instance().OverrideInputs(_inputs);
        Run(1);
    }

    void Run(double seconds) { runtime.RunFor(seconds, framesPerSecond); }

    /// The seconds until `condition` held, asked before every frame; `limit` if it never did.
    double RunUntil(const std::function<bool()>& condition, double limit) {
        int frames = 0;
        for (; frames < limit * framesPerSecond && !condition(); ++frames) {
            runtime.RunFrame(1 / framesPerSecond);
        }
        return frames / framesPerSecond;
    }

    /// Calls `watch` before every frame.
    void Run(double seconds, const std::function<void()>& watch) {
        RunUntil([&] { return watch(), false; }, seconds);
    }

    /// Drives up to a speed, and leaves the throttle as it took.
    double AccelerateTo(float kmh, float throttle = 0.4F) {
        inputs.throttleInput = throttle;
        return RunUntil([&] { return car.speed >= kmh; }, 60);
    }

    [[nodiscard]] engine::Vec3 Position() const { return car.Object().Position(); }

    /// Degrees to the right of +z.
    [[nodiscard]] float Yaw() const { return engine::DeltaAngle(0, car.Object().EulerAngles().y); }

    engine::Runtime runtime;
    engine::SceneObject& road;
    Drovik_CarController& car;
    double framesPerSecond = 60;

private:
    static Drovik_CarController& Spawn(const Tune& tune, Build build) {
        content::VehicleSetup setup = content::VehicleSetup::Standard();
        if (tune) {
            tune(setup);
        }
        return Drovik::SpawnJastel(build(setup), {0, 0, 0}, {}, true, true, true);
    }

    std::shared_ptr<Drovik_Inputs> _inputs = std::make_shared<Drovik_Inputs>();

public:
    Drovik_Inputs& inputs = *_inputs;
};

} // namespace vehicle
