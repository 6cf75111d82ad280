#pragma once

#include <memory>
#include <vector>

#include "vehicle/customization/Drovik_UpgradeComponent.h"

namespace engine {
class Material;
}

// Pictures that are projected: decals onto the body, and neon onto the road.
namespace vehicle {

using Materials = std::vector<std::shared_ptr<engine::Material>>;

/// Works the DecalProjector on the same object.
class ProjectedUpgrade : public engine::Component {
public:
    /// Shows one of `materials`. For NOTHING_CHOSEN it is emptied and switched off.
    void Show(const Materials& materials, int chosen) const;
};

class Drovik_VehicleUpgrade_Decal final : public ProjectedUpgrade {};
class Drovik_VehicleUpgrade_Neon final : public ProjectedUpgrade {};

enum class DecalLocation { Front, Back, Left, Right };

class Drovik_VehicleUpgrade_DecalManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override;
    void Restore() override { Apply({}); }
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override;

    void Upgrade(DecalLocation location, int index);
    void UpgradeWithoutSave(DecalLocation location, int index);

    // Each is optional.
    engine::Handle<Drovik_VehicleUpgrade_Decal> decalFront;
    engine::Handle<Drovik_VehicleUpgrade_Decal> decalBack;
    engine::Handle<Drovik_VehicleUpgrade_Decal> decalLeft;
    engine::Handle<Drovik_VehicleUpgrade_Decal> decalRight;

    int index_decalFront = NOTHING_CHOSEN;
    int index_decalBack = NOTHING_CHOSEN;
    int index_decalLeft = NOTHING_CHOSEN;
    int index_decalRight = NOTHING_CHOSEN;

    Materials decals;

private:
    void Apply(const Drovik_CustomizationLoadout& loadout);
};

class Drovik_VehicleUpgrade_NeonManager final : public Drovik_UpgradeComponent {
public:
    void Initialize() override { UpgradeWithoutSave(Loadout().neonIndex); }
    void Restore() override { UpgradeWithoutSave(NOTHING_CHOSEN); }
    void WriteTo(Drovik_CustomizationLoadout& loadout) const override { loadout.neonIndex = index; }

    void Upgrade(int newIndex);
    void UpgradeWithoutSave(int newIndex);

    /// The one below the manager, or null.
    [[nodiscard]] Drovik_VehicleUpgrade_Neon* Neon() const;

    int index = NOTHING_CHOSEN;
    Materials neons;
};

} // namespace vehicle
