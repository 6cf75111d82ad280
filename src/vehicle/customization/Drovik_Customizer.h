#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "vehicle/Drovik_Component.h"
#include "vehicle/customization/Drovik_CustomizationLoadout.h"

namespace vehicle {

class Drovik_VehicleUpgrade_CustomizationManager;
class Drovik_VehicleUpgrade_DecalManager;
class Drovik_VehicleUpgrade_NeonManager;
class Drovik_VehicleUpgrade_PaintManager;
class Drovik_VehicleUpgrade_SirenManager;
class Drovik_VehicleUpgrade_SpoilerManager;
class Drovik_VehicleUpgrade_UpgradeManager;
class Drovik_VehicleUpgrade_WheelManager;

/// Keeps a car's loadout in the preferences and has the managers below it apply that to the car.
/// Each manager is optional: an accessor answers null for one that is missing.
class Drovik_Customizer final : public Drovik_Component {
public:
    enum class InitializeMethod { OnCreate, OnEnable, OnFirstFrame, AfterPhysicsStep };

    /// Reads the stored loadout without applying it. With none stored it is a new one, and so it is
    /// when the stored one is damaged, which is logged.
    void Load();
    void Save() const;

    /// Applies the loadout.
    void Initialize();
    using Drovik_Component::Initialize;

    /// Forgets the stored loadout and makes the car as it came.
    void Delete();

    [[nodiscard]] Drovik_CustomizationLoadout& GetLoadout() { return loadout; }

    [[nodiscard]] Drovik_VehicleUpgrade_PaintManager* PaintManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_WheelManager* WheelManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_UpgradeManager* UpgradeManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_SpoilerManager* SpoilerManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_SirenManager* SirenManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_CustomizationManager* CustomizationManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_DecalManager* DecalManager() const;
    [[nodiscard]] Drovik_VehicleUpgrade_NeonManager* NeonManager() const;

    /// The key in the preferences; each car needs its own.
    std::string saveFileName;

    bool autoInitialize = true;
    bool autoLoadLoadout = true;

    /// Stores every change at once. Without it changes are a preview until Save.
    bool autoSave = true;
    InitializeMethod initializeMethod = InitializeMethod::OnFirstFrame;

    Drovik_CustomizationLoadout loadout;

private:
    void Register(Drovik_CarController& root) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    [[nodiscard]] bool IsDue(InitializeMethod moment) const {
        return autoInitialize && initializeMethod == moment;
    }

    engine::Task<> InitializeAfterPhysicsStep();

    template <class T>
    [[nodiscard]] T* Manager() const;

    /// Those that exist, in the order in which they are applied.
    [[nodiscard]] std::vector<Drovik_UpgradeComponent*> Managers() const;
};

} // namespace vehicle
