#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Bends the mesh of the MeshRenderer on its object with a chain of bones that advance in world z,
/// as along a road: a vertex follows the two bones that it lies between. The processor does the
/// bending, and only in frames in which a bone has moved against the object.
class MeshSkin final : public Component {
public:
    /// Takes the renderer's mesh, and the bones' poses, as the unbent ones.
    void Bind(const std::vector<Handle<SceneObject>>& bones);

    /// A new mesh in the shape that the bones give it now. Throws before `Bind`.
    [[nodiscard]] std::shared_ptr<Mesh> BakeMesh() const;

private:
    struct Bone {
        Handle<SceneObject> object;

        /// From the unbent mesh into the bone's space.
        Mat4 fromMesh;
    };

    void OnLateFrame() override;

    /// For each bone, from the unbent mesh to the bent one.
    [[nodiscard]] std::vector<Mat4> Movements() const;

    std::shared_ptr<const Mesh> _unbent;
    std::vector<Bone> _bones;

    /// Each vertex's place on the chain: 2.25 is a quarter of the way from bone 2 to bone 3.
    std::vector<float> _places;
    std::vector<Mat4> _shownMovements;
};

} // namespace engine
