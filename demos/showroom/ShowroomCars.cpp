#include "demos/showroom/ShowroomCars.h"

#include "content/cars/CarModels.h"
#include "content/vehicle/CustomizerKit.h"
#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleLooks.h"
#include "content/vehicle/VehicleSetup.h"
#include "demos/showroom/ShowroomCatalogue.h"
#include "engine/scene/Template.h"
#include "highway/player/Vexar_Player.h"

namespace demos {

using engine::SceneObject;

namespace {

/// A held button turns the car this far from the road's direction, less at speed.
constexpr float STEERING_LOCK = 20;

content::VehicleSetup SetupOf(const ShowroomCatalogue::Car& spec) {
    const ShowroomCatalogue& catalogue = ShowroomCatalogue::Instance();

    content::VehicleSetup setup = content::VehicleSetup::Standard();
    setup.engine.maximumTorqueAsNM = spec.torque;
    setup.stability.tractionHelperStrength = spec.traction;
    setup.differential.finalDriveRatio = spec.finalDriveRatio;
    setup.gearbox.gearRatios = catalogue.gearRatios;
    setup.gearbox.shiftUpRPM = catalogue.shiftUpRPM;
    setup.gearbox.shiftDownRPM = catalogue.shiftDownRPM;
    setup.frontAxle.maxSteerAngle = STEERING_LOCK;
    return setup;
}

void BuildShowroomCar(SceneObject& root, const ShowroomCatalogue::Car& spec) {
    SceneObject& body = root.AddChild("body");
    content::AddStockModel(body, spec.id);
    content::AddBlobShadow(body, spec.id);

    vehicle::Drovik_CarController& car = content::AddVehicleKit(root, SetupOf(spec));
    // A behaviour preset would make all the cars handle alike.
    car.ineffectiveBehavior = true;
    // Parts are tried on first, and saved when they are paid for.
    content::AddCustomizer(car, body, spec.id, "Loadout_" + spec.id).autoSave = false;

    content::AddVehicleLooks(car, body);
    content::AddHeadlightBeams(body);
    content::AddKitExhausts(car, body);

    root.Add<highway::Vexar_Player>();
}

} // namespace

void RegisterShowroomCars() {
    for (const ShowroomCatalogue::Car& spec : ShowroomCatalogue::Instance().cars) {
        engine::RegisterTemplate("ShowroomCars/" + spec.id,
                                 [&spec](SceneObject& root) { BuildShowroomCar(root, spec); });
    }
}

} // namespace demos
