/*
 * Sets and reads the car's performance levels, which live in upgrade parts on objects below the
 * manager. The accessors find their part or create it, so even reading a level can add a child.
 * Upgrade raises one part and commits, upon which WriteTo reads all five levels back; Apply goes
 * the other way.
 */
#include "vehicle/customization/Drovik_VehicleUpgrade_UpgradeManager.h"

namespace vehicle {

namespace {

template <class T>
T& FindOrAdd(engine::SceneObject& holder, const char* name) {
    // Inactive children count too, otherwise a part on a switched-off object would get a double.
    T* part = holder.GetInChildren<T>(engine::Search::IncludeInactive);
    return part != nullptr ? *part : holder.AddChild(name).Add<T>();
}

} // namespace

void Drovik_VehicleUpgrade_UpgradeManager::WriteTo(Drovik_CustomizationLoadout& loadout) const {
    loadout.engineLevel = EngineLevel();
    loadout.handlingLevel = HandlingLevel();
    loadout.brakeLevel = BrakeLevel();
    loadout.speedLevel = SpeedLevel();
    loadout.nosLevel = NOSLevel();
}

void Drovik_VehicleUpgrade_UpgradeManager::Upgrade(UpgradeClass upgradeClass) {
    UpgradeWithoutSave(upgradeClass);
    Commit();
}

void Drovik_VehicleUpgrade_UpgradeManager::UpgradeWithoutSave(UpgradeClass upgradeClass) const {
    PerformanceUpgrade& part = PartOf(upgradeClass);
    // SetLevel clamps the sum: a part at level 5 of 5 is asked for 6 and stays at 5.
    part.SetLevel(part.Level() + 1);
}

PerformanceUpgrade& Drovik_VehicleUpgrade_UpgradeManager::PartOf(UpgradeClass upgradeClass) const {
    // The order must match UpgradeClass, whose value is the index: Brake is 2, and so is its place
    // here. Filling the array calls each accessor, so all five parts exist afterwards.
    PerformanceUpgrade* const parts[] = {&Engine(), &Handling(), &Brake(), &Speed(), &NOS()};
    return *parts[static_cast<int>(upgradeClass)];
}

Drovik_VehicleUpgrade_Engine& Drovik_VehicleUpgrade_UpgradeManager::Engine() const {
    return FindOrAdd<Drovik_VehicleUpgrade_Engine>(Object(), "Engine");
}

Drovik_VehicleUpgrade_Handling& Drovik_VehicleUpgrade_UpgradeManager::Handling() const {
    return FindOrAdd<Drovik_VehicleUpgrade_Handling>(Object(), "Handling");
}

Drovik_VehicleUpgrade_Brake& Drovik_VehicleUpgrade_UpgradeManager::Brake() const {
    return FindOrAdd<Drovik_VehicleUpgrade_Brake>(Object(), "Brake");
}

Drovik_VehicleUpgrade_Speed& Drovik_VehicleUpgrade_UpgradeManager::Speed() const {
    return FindOrAdd<Drovik_VehicleUpgrade_Speed>(Object(), "Speed");
}

Drovik_VehicleUpgrade_NOS& Drovik_VehicleUpgrade_UpgradeManager::NOS() const {
    return FindOrAdd<Drovik_VehicleUpgrade_NOS>(Object(), "NOS");
}

void Drovik_VehicleUpgrade_UpgradeManager::Apply(const Drovik_CustomizationLoadout& loadout) const {
    Engine().SetLevel(loadout.engineLevel);
    Handling().SetLevel(loadout.handlingLevel);
    Brake().SetLevel(loadout.brakeLevel);
    Speed().SetLevel(loadout.speedLevel);
    NOS().SetLevel(loadout.nosLevel);
}

} // namespace vehicle
