#pragma once

#include "engine/scene/SceneObject.h"
#include "vehicle/customization/Drovik_CustomizationLoadout.h"

namespace vehicle {

class Drovik_CarController;

/// A manager below a Drovik_Customizer: it looks after one kind of change to the car, and after
/// the members of the loadout that record it.
class Drovik_UpgradeComponent : public engine::Component {
public:
    /// Makes the car as the loadout says.
    virtual void Initialize() = 0;

    /// Makes the car as it came. The loadout is left alone.
    virtual void Restore() = 0;

    virtual void WriteTo(Drovik_CustomizationLoadout& loadout) const = 0;

    /// Writes the manager's state into the customizer's loadout.
    void Refresh() const;

    // Both throw when there is no such thing above the manager.
    [[nodiscard]] Drovik_CustomizationLoadout& Loadout() const;
    [[nodiscard]] Drovik_CarController& CarController() const;

protected:
    /// Refreshes the loadout, and stores it if the customizer saves by itself.
    void Commit() const;

    /// `index` if it is one of `count` items. Any other is logged and counts as nothing chosen.
    [[nodiscard]] int CheckedIndex(int index, std::size_t count) const;
};

} // namespace vehicle
