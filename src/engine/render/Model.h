#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class SceneObject;

/// A node of a model file, in the game's axes.
struct ModelNode {
    /// The first node of that name, this one included, or null.
    [[nodiscard]] const ModelNode* Find(std::string_view wanted) const;

    /// As `Find`, but throws an AssetError when there is none.
    [[nodiscard]] const ModelNode& Descendant(std::string_view wanted) const;

    /// Builds this node and all below it as a new child of `parent`, at the node's own local pose.
    /// A node with a mesh gets a `MeshRenderer`, which is disabled if the node is hidden.
    SceneObject& Instantiate(SceneObject& parent) const;

    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    // From the extras "range", "shadow" and "hidden" of the node and its ancestors.
    float range = std::numeric_limits<float>::infinity();
    bool castsShadows = true;
    bool isHidden = false;

    std::vector<ModelNode> children;
};

/// A binary glTF file, mirrored into the game's axes. A node with the extra "batch" holds all the
/// meshes below it as one.
///
///     Model::Load("cars/dart").Node("Body").Instantiate(car);
class Model {
public:
    /// assets/models/`name`.glb, read once and kept for the run. Throws an AssetError.
    [[nodiscard]] static const Model& Load(std::string_view name);

    /// Reads the bytes of a file. `name` names the root, and the file in errors.
    Model(std::string_view name, std::string_view bytes);

    /// Holds the file's top nodes.
    [[nodiscard]] const ModelNode& Root() const { return _root; }
    [[nodiscard]] const ModelNode& Node(std::string_view name) const {
        return _root.Descendant(name);
    }

    SceneObject& Instantiate(SceneObject& parent) const { return _root.Instantiate(parent); }

    /// Null when the file has none of that name.
    [[nodiscard]] std::shared_ptr<Material> FindMaterial(std::string_view name) const;

private:
    ModelNode _root;
    std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace engine
