/*
 * Moves one record of settings between the loadout and the parts of the car. ForEachSetting holds
 * the pairs of record member and part field, and the link passed to it sets the direction: Measure
 * copies from the car, Apply copies to it. The gearbox type and the clutch threshold need
 * converting, so those two functions treat them separately. The factory record is measured once
 * and has to be taken before the first Apply.
 */
#include "vehicle/customization/Drovik_VehicleUpgrade_CustomizationManager.h"

#include "engine/physics/WheelCollider.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/drivetrain/Drovik_Clutch.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_Input.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

/// Calls `link(setting, field)` for each setting that is simply a field of one of the car's parts.
template <class Link>
void ForEachSetting(Drovik_CustomizationData& data, const Drovik_CarController& car, Link link) {
    // A record has one value for the front axle and one for all others. Reading therefore keeps
    // the value of the last wheel visited, and writing gives the same value to each wheel of the
    // group.
    for (const Drovik_Axle* axle : car.AllAxles()) {
        const bool isFront = axle == car.FrontAxle();
        for (Drovik_WheelCollider* wheel : axle->Wheels()) {
            engine::WheelCollider& collider = wheel->WheelCollider();
            link(isFront ? data.suspensionDistanceFront : data.suspensionDistanceRear,
                 collider.suspensionDistance);
            link(isFront ? data.suspensionSpringForceFront : data.suspensionSpringForceRear,
                 collider.spring);
            link(isFront ? data.suspensionDamperFront : data.suspensionDamperRear, collider.damper);
            link(isFront ? data.cambersFront : data.cambersRear, wheel->camber);
        }
    }

    // Parts that the car lacks are skipped, in reading as in writing, so their members of the
    // record stay as they were.
    if (Drovik_Stability* aids = car.Stability()) {
        link(data.ABS, aids->ABS);
        link(data.ESP, aids->ESP);
        link(data.TCS, aids->TCS);
        link(data.SH, aids->steeringHelper);
    }
    if (Drovik_Input* input = car.Inputs()) {
        link(data.counterSteering, input->counterSteering);
        link(data.steeringLimiter, input->steeringLimiter);
    }
    if (Drovik_Engine* motor = car.Engine()) {
        link(data.revLimiter, motor->engineRevLimiter);
    }
    if (Drovik_Gearbox* gearbox = car.Gearbox()) {
        link(data.gearShiftingThreshold, gearbox->shiftThreshold);
    }
}

bool IsAutomatic(const Drovik_Gearbox& gearbox) {
    return gearbox.transmissionType != TransmissionType::Manual;
}

Drovik_CustomizationData Measure(const Drovik_CarController& car) {
    Drovik_CustomizationData data{.initialized = true};
    // The setting is taken by reference and the field by value, so measuring leaves the car alone.
    ForEachSetting(data, car, [](auto& setting, auto field) { setting = field; });

    data.automaticTransmission = car.Gearbox() != nullptr && IsAutomatic(*car.Gearbox());
    // The threshold is a share of the engine's highest speed: 1600 of 8000 rpm is stored as 0.2,
    // and Apply turns 0.2 back into 1600.
    if (car.Clutch() != nullptr && car.Engine() != nullptr) {
        data.clutchThreshold = car.Clutch()->engageRPM / car.Engine()->maxEngineRPM;
    }
    return data;
}

} // namespace

void Drovik_VehicleUpgrade_CustomizationManager::Initialize() {
    // Needed even when the stored record is the one applied: without this call, a later Restore
    // would measure a car that has already been changed.
    const Drovik_CustomizationData& factory = FactoryData();
    const Drovik_CustomizationData& stored = Loadout().customizationData;
    Apply(stored.initialized ? stored : factory);
}

void Drovik_VehicleUpgrade_CustomizationManager::WriteTo(
    Drovik_CustomizationLoadout& loadout) const {
    loadout.customizationData = customizationData;
}

void Drovik_VehicleUpgrade_CustomizationManager::Customize(const Drovik_CustomizationData& data) {
    Apply(data);
    Commit();
}

const Drovik_CustomizationData& Drovik_VehicleUpgrade_CustomizationManager::FactoryData() {
    if (!_factoryData) {
        _factoryData = Measure(CarController());
    }
    return *_factoryData;
}

void Drovik_VehicleUpgrade_CustomizationManager::Apply(const Drovik_CustomizationData& data) {
    const Drovik_CarController& car = CarController();
    // Copied first, as ForEachSetting needs a record it may write to, and as WriteTo hands out
    // this member.
    customizationData = data;
    ForEachSetting(customizationData, car, [](auto setting, auto& field) { field = setting; });

    // An automatic with a selector lever stays one.
    Drovik_Gearbox* gearbox = car.Gearbox();
    // Compares automatic with manual, not the exact types: an Automatic_DNRP gearbox matches a
    // record that asks for an automatic, and so isn't overwritten.
    if (gearbox != nullptr && IsAutomatic(*gearbox) != data.automaticTransmission) {
        gearbox->transmissionType =
            data.automaticTransmission ? TransmissionType::Automatic : TransmissionType::Manual;
    }
    if (car.Clutch() != nullptr && car.Engine() != nullptr) {
        car.Clutch()->engageRPM = data.clutchThreshold * car.Engine()->maxEngineRPM;
    }
}

} // namespace vehicle
