#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "vehicle/marks/SkidmarkSpec.h"

namespace vehicle {

/// Draws all the tyre marks on one kind of ground as one mesh, in world space. The mesh is rebuilt
/// at most once a frame, from a copy of the sections and on a pool thread where that is allowed;
/// it then shows a frame later.
class Drovik_Skidmarks final : public engine::Component, public SkidmarkSpec {
public:
    static constexpr int NO_MARK = -1;

    explicit Drovik_Skidmarks(const SkidmarkSpec& spec = {}) : SkidmarkSpec(spec) {}

    /// Continues the strip that ends in section `lastIndex`, or starts one from NO_MARK. Returns
    /// what to pass the next time.
    int AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity, float width,
                    int lastIndex);
    void Clean();

private:
    struct MarkSection {
        engine::Vec3 pos;
        engine::Vec3 normal;

        // The left and the right edge.
        engine::Vec3 posl;
        engine::Vec3 posr;

        float intensity = 0;

        /// The section that this one continues.
        int lastIndex = NO_MARK;
    };

    /// The newest sections. They are numbered on and on, and wrap around in the slots.
    struct Ring {
        [[nodiscard]] bool Holds(int index) const;
        [[nodiscard]] std::size_t SlotOf(int index) const { return index % slots.size(); }
        [[nodiscard]] engine::MeshData BuildMesh() const;

        std::vector<MarkSection> slots;
        int numMarks = 0;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void ShiftOrigin(engine::Vec3 offset);
    void RebuildNow();

    Ring _skidmarks;
    std::shared_ptr<engine::Mesh> _mesh = std::make_shared<engine::Mesh>();
    std::future<engine::MeshData> _rebuild;
    bool _updated = false;
};

} // namespace vehicle
