/*
 * Each physics step settles the gear state, then multiplies the received torque by the ratio and
 * shares it among the listeners. Shifts, whether asked for or chosen by the automatic, go through
 * ShiftToGear, which starts a task that waits out the shifting time before it sets the new gear.
 * Meanwhile shiftingNow holds the gearbox in neutral and turns further requests away. OverrideGear
 * bypasses all this and writes the gear directly.
 */
#include "vehicle/drivetrain/Drovik_Gearbox.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/drivetrain/Drovik_Engine.h"

namespace vehicle {

namespace {

constexpr float SECONDS_BETWEEN_SHIFTS = 1;
constexpr float MAX_SPEED_FOR_REVERSE = 20;

GearState StateFor(SemiAutomaticDNRPGear selector) {
    switch (selector) {
        case SemiAutomaticDNRPGear::D:
            return GearState::InForwardGear;
        case SemiAutomaticDNRPGear::N:
            return GearState::Neutral;
        case SemiAutomaticDNRPGear::R:
            return GearState::InReverseGear;
        case SemiAutomaticDNRPGear::P:
            break;
    }
    return GearState::Park;
}

} // namespace

std::vector<float> StandardGearRatios(int totalGears) {
    const std::vector<float> tables[] = {
        {1.0F},
        {2.0F, 1.0F},
        {2.0F, 1.5F, 1.0F},
        {2.86F, 1.62F, 1.0F, 0.72F},
        {4.23F, 2.52F, 1.66F, 1.22F, 1.0F},
        {4.35F, 2.5F, 1.66F, 1.23F, 1.0F, 0.85F},
        {4.5F, 2.5F, 1.66F, 1.23F, 1.0F, 0.9F, 0.8F},
        {4.6F, 2.5F, 1.86F, 1.43F, 1.23F, 1.05F, 0.9F, 0.72F},
    };

    // Ten gears give ten zeroes, and a negative count gives an empty list.
    if (totalGears < 1 || totalGears > std::ssize(tables)) {
        return std::vector<float>(std::max(totalGears, 0));
    }
    return tables[totalGears - 1];
}

void Drovik_Gearbox::ShiftUp() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D)) {
        return;
    }

    // Leaving reverse goes to first gear, since currentGear is 0 in reverse after a shift and
    // adding one would skip to second.
    if (gearState == GearState::InReverseGear) {
        ShiftToGear(0);
    } else if (currentGear + 1 < GearCount()) {
        ShiftToGear(currentGear + 1);
    }
}

void Drovik_Gearbox::ShiftDown() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D)) {
        return;
    }

    if (currentGear > 0) {
        ShiftToGear(currentGear - 1);
    } else {
        ShiftReverse();
    }
}

void Drovik_Gearbox::ShiftReverse() {
    if (SelectorAllows(SemiAutomaticDNRPGear::R) &&
        CarController().speed <= MAX_SPEED_FOR_REVERSE) {
        ShiftToGear(REVERSE);
    }
}

void Drovik_Gearbox::ShiftToN() {
    if (!shiftingNow) {
        // Any state but neutral, reverse included, goes to neutral, and the way out is always
        // forward. currentGear is kept, so the same ratio returns.
        gearState = gearState == GearState::Neutral ? GearState::InForwardGear : GearState::Neutral;
    }
}

void Drovik_Gearbox::ShiftToGear(int gear) {
    if (!shiftingNow) {
        // The task is kept so that Reload can stop it.
        _shift = ShiftTo(gear);
    }
}

void Drovik_Gearbox::OverrideGear(int targetGear, bool RGear, bool NGear) {
    currentGear = targetGear;
    if (RGear) {
        gearState = GearState::InReverseGear;
    } else {
        gearState = NGear ? GearState::Neutral : GearState::InForwardGear;
    }
}

void Drovik_Gearbox::Reload() {
    // Stopped first, because a shift still waiting would later write its own gear and state over
    // the reset ones.
    _shift.Stop();
    _lastTimeShifted = 0;
    shiftingNow = false;
    gearState = defaultGearState;
    currentGear = 0;
    gearInput = 0;
    receivedTorqueAsNM = 0;
    producedTorqueAsNM = 0;
}

std::vector<float> Drovik_Gearbox::FindTargetSpeed() {
    std::vector<float> speeds;
    for (int gear = 0; gear < GearCount(); ++gear) {
        speeds.push_back(TargetSpeed(gear));
    }
    return speeds;
}

int Drovik_Gearbox::FindEligibleGear() {
    for (int gear = 0; gear < GearCount(); ++gear) {
        if (CarController().speed < TargetSpeed(gear)) {
            return gear;
        }
    }
    return 0;
}

std::vector<float> Drovik_Gearbox::GearRPMs() {
    const Drovik_Engine* motor = CarController().Engine();

    std::vector<float> revolutions;
    for (const float ratio : gearRatios) {
        // A limit of 7000 and a ratio of 3.5 give 2000.
        revolutions.push_back(motor != nullptr ? motor->maxEngineRPM / ratio : 0);
    }
    return revolutions;
}

void Drovik_Gearbox::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Gearbox::OnFrame() {
    _lastTimeShifted = std::max(_lastTimeShifted - engine::Time::Delta(), 0.0F);
}

void Drovik_Gearbox::OnPhysicsStep() {
    if (!overrideGear) {
        SelectGear();
    }

    const float direction = gearState == GearState::InReverseGear ? -1 : 1;
    // 200 Nm through a ratio of 4.35 become 870, or -870 in reverse. In park and neutral gearInput
    // makes it 0.
    producedTorqueAsNM = receivedTorqueAsNM * CurrentRatio() * gearInput * direction;

    // Two differentials each get half. The minimum of 1 avoids a division by zero when nobody
    // listens.
    const int receivers = std::max(outputEvent.ListenerCount(), 1);
    outputEvent.Invoke({producedTorqueAsNM / static_cast<float>(receivers)});
}

void Drovik_Gearbox::SelectGear() {
    if (transmissionType == TransmissionType::Automatic_DNRP) {
        // Repeated every step, so the selector overrules the forward state that a finished shift
        // leaves behind.
        gearState = StateFor(automaticGearSelector);
    }
    if (transmissionType != TransmissionType::Manual) {
        AutomaticTransmission();
    }

    // A shift under way comes before the force flags, and forced reverse before forced neutral.
    if (shiftingNow) {
        gearState = GearState::Neutral;
    } else if (forceToRGear) {
        gearState = GearState::InReverseGear;
    } else if (forceToNGear) {
        gearState = GearState::Neutral;
    }

    gearInput = gearState == GearState::Park || gearState == GearState::Neutral ? 0 : 1;
}

void Drovik_Gearbox::AutomaticTransmission() {
    const bool hasJustShifted = dontShiftTimer && _lastTimeShifted > engine::Time::PhysicsStep();
    // The automatic does not leave reverse by itself; that takes a selector change or a request to
    // shift.
    if (shiftingNow || hasJustShifted || gearState == GearState::InReverseGear) {
        return;
    }

    const Drovik_CarController& car = CarController();
    // Low revolutions alone are not enough: the speed must also call for another gear, which may
    // lie several below the current one.
    if (currentGear > 0 && car.engineRPM <= shiftDownRPM && FindEligibleGear() != currentGear) {
        ShiftToGear(FindEligibleGear());
    }

    // Both the wheels and the body must be fast enough, or wheelspin would run through the gears.
    const float speed = std::min(car.speed, car.wheelRPM2Speed);
    if (car.engineRPM >= shiftUpRPM && speed >= TargetSpeed(currentGear)) {
        ShiftUp();
    }
}

engine::Task<> Drovik_Gearbox::ShiftTo(int gear) {
    shiftingNow = true;
    // During this wait SelectGear keeps the state in neutral, so the state must be set again
    // afterwards and not just the gear.
    co_await engine::Seconds(shiftingTime);

    _lastTimeShifted = SECONDS_BETWEEN_SHIFTS;
    gearState = gear == REVERSE ? GearState::InReverseGear : GearState::InForwardGear;
    // REVERSE is -1 and clamps to 0, so reverse uses first gear's ratio and only the state tells
    // the two apart. The clamp needs at least one gear.
    currentGear = std::clamp(gear, 0, GearCount() - 1);
    shiftingNow = false;
}

float Drovik_Gearbox::TargetSpeed(int gear) {
    // For a top speed of 240 km/h, six gears and a threshold of 0.8, first gear is left at 32 km/h
    // and second at 64.
    const float share = static_cast<float>(gear + 1) / static_cast<float>(GearCount());
    return CarController().maximumSpeed * share * shiftThreshold;
}

bool Drovik_Gearbox::SelectorAllows(SemiAutomaticDNRPGear position) const {
    // With any other transmission type the selector has no say.
    return transmissionType != TransmissionType::Automatic_DNRP ||
           automaticGearSelector == position;
}

} // namespace vehicle
