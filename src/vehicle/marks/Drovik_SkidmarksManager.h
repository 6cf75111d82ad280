#pragma once

#include <vector>

#include "vehicle/marks/Drovik_Skidmarks.h"

namespace vehicle {

/// Keeps one Drovik_Skidmarks for each of the ground materials, in their order.
class Drovik_SkidmarksManager final : public engine::Component {
public:
    /// Made on first use; it ends with the scene.
    [[nodiscard]] static Drovik_SkidmarksManager& Instance();

    int AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity, float width,
                    int lastIndex, int groundIndex);

    void CleanSkidmarks();
    void CleanSkidmarks(int index);

private:
    void OnCreate() override;

    std::vector<engine::Handle<Drovik_Skidmarks>> _skidmarks;
};

} // namespace vehicle
