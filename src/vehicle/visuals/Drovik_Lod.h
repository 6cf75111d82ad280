#pragma once

#include "vehicle/Drovik_Component.h"

namespace vehicle {

/// Makes a vehicle cheaper the farther it is from the main camera. From level 1 on its wheels'
/// models, marks, light switches and aids rest; from level 2 on its sound does too.
class Drovik_Lod final : public Drovik_Component {
public:
    /// From 0.5 to 1.5: what the levels' distances are multiplied by.
    [[nodiscard]] float LODFactor() const;
    [[nodiscard]] int CurrentLevel() const { return _currentLODLevel; }

    void Reload() override { Apply(0); }

    bool forceToFirstLevel = false;
    bool forceToLatestLevel = false;

    /// From 0.1 to 1.
    float lodFactor = 0.8F;

private:
    void OnFrame() override;

    [[nodiscard]] int WantedLevel() const;
    void Apply(int level);

    int _currentLODLevel = 0;
};

} // namespace vehicle
