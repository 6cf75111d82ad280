/*
 * Carries a car's loadout between the preferences and the managers found below this object. Load
 * only fills the loadout and Initialize has each manager apply it, so loading must come first. At
 * start-up the loadout is read in OnCreate, while initializeMethod picks the one moment at which
 * it is applied. Managers are looked up afresh on each use, so none is cached here.
 */
#include "vehicle/customization/Drovik_Customizer.h"

#include "engine/assets/Serialization.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Accessories.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_PaintManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"
#include "vehicle/customization/Projections.h"

namespace vehicle {

namespace {

engine::Preferences& Store() {
    return engine::PerRun<engine::Preferences>();
}

} // namespace

void Drovik_Customizer::Load() {
    // Starting from a new loadout keeps the previous choices from surviving when nothing is
    // stored.
    loadout = {};
    if (!Store().HasKey(saveFileName)) {
        return;
    }

    try {
        engine::FromSaveText(Store().GetString(saveFileName), loadout, saveFileName);
    } catch (const engine::JsonError& error) {
        engine::LogError("The stored loadout {} cannot be read: {}", saveFileName, error.what());
        // The read may have filled some members before it failed, so the half-read loadout is
        // thrown away whole.
        loadout = {};
    }
}

void Drovik_Customizer::Save() const {
    // The whole loadout is written under one key, replacing what was there, previewed changes
    // included.
    Store().SetString(saveFileName,
                      engine::Serialize(loadout, engine::JsonDialect::Save).Compact());
}

void Drovik_Customizer::Initialize() {
    for (Drovik_UpgradeComponent* manager : Managers()) {
        manager->Initialize();
    }
}

void Drovik_Customizer::Delete() {
    Store().DeleteKey(saveFileName);
    // The loadout is reset before the managers restore, so that one which consults it finds the
    // defaults and not the old choices.
    loadout = {};

    for (Drovik_UpgradeComponent* manager : Managers()) {
        manager->Restore();
    }
}

template <class T>
T* Drovik_Customizer::Manager() const {
    // Inactive objects are searched too, so a manager on a part that is switched off still gets
    // its share of the loadout.
    return Object().GetInChildren<T>(engine::Search::IncludeInactive);
}

Drovik_VehicleUpgrade_PaintManager* Drovik_Customizer::PaintManager() const {
    return Manager<Drovik_VehicleUpgrade_PaintManager>();
}

Drovik_VehicleUpgrade_WheelManager* Drovik_Customizer::WheelManager() const {
    return Manager<Drovik_VehicleUpgrade_WheelManager>();
}

Drovik_VehicleUpgrade_UpgradeManager* Drovik_Customizer::UpgradeManager() const {
    return Manager<Drovik_VehicleUpgrade_UpgradeManager>();
}

Drovik_VehicleUpgrade_SpoilerManager* Drovik_Customizer::SpoilerManager() const {
    return Manager<Drovik_VehicleUpgrade_SpoilerManager>();
}

Drovik_VehicleUpgrade_SirenManager* Drovik_Customizer::SirenManager() const {
    return Manager<Drovik_VehicleUpgrade_SirenManager>();
}

Drovik_VehicleUpgrade_CustomizationManager* Drovik_Customizer::CustomizationManager() const {
    return Manager<Drovik_VehicleUpgrade_CustomizationManager>();
}

Drovik_VehicleUpgrade_DecalManager* Drovik_Customizer::DecalManager() const {
    return Manager<Drovik_VehicleUpgrade_DecalManager>();
}

Drovik_VehicleUpgrade_NeonManager* Drovik_Customizer::NeonManager() const {
    return Manager<Drovik_VehicleUpgrade_NeonManager>();
}

void Drovik_Customizer::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Customizer::OnCreate() {
    Drovik_Component::OnCreate();

    if (autoLoadLoadout) {
        // Loading does not wait for initializeMethod, so the stored choices can be read through
        // GetLoadout before they are applied. Without autoLoadLoadout, Initialize applies whatever
        // the loadout holds by then.
        Load();
    }
    if (IsDue(InitializeMethod::OnCreate)) {
        Initialize();
    }
}

void Drovik_Customizer::OnEnable() {
    if (IsDue(InitializeMethod::OnEnable)) {
        Initialize();
    }
}

void Drovik_Customizer::OnFirstFrame() {
    if (IsDue(InitializeMethod::OnFirstFrame)) {
        Initialize();
    } else if (IsDue(InitializeMethod::AfterPhysicsStep)) {
        // Nothing waits for the returned task: OnFirstFrame ends at once, and the loadout is not
        // yet applied when it does.
        InitializeAfterPhysicsStep();
    }
}

engine::Task<> Drovik_Customizer::InitializeAfterPhysicsStep() {
    co_await engine::NextPhysicsStep();
    Initialize();
}

std::vector<Drovik_UpgradeComponent*> Drovik_Customizer::Managers() const {
    // The order here is the order of applying and restoring. The spoiler manager reads the paint
    // from the loadout itself, so it does not depend on the paint manager existing.
    std::vector<Drovik_UpgradeComponent*> managers{
        PaintManager(), WheelManager(),         UpgradeManager(), SpoilerManager(),
        SirenManager(), CustomizationManager(), DecalManager(),   NeonManager()};
    // Accessors answer null for missing managers; erasing those lets the loops above call each
    // entry unchecked.
    std::erase(managers, nullptr);
    return managers;
}

} // namespace vehicle
